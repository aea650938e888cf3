#pragma once
// The lines of the ledger's posting orders, which the posting runs append to.
void RegistrirajStrukturuNaloga();
