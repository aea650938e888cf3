#pragma once
// Copying the chart of accounts of another firm into the current firm and book year.
namespace DefVarijabli {

// Asks for the source firm and copies its accounts of the book year GodinaKnj into the current
// firm BrojPoduzeća, only those the current firm lacks there; accounts it already has stay as
// they are. Asks before copying and reports how many accounts were copied; every failure is
// reported here.
void PrepisKontnogPlana();

} // namespace DefVarijabli
