#pragma once
// The current firm's data from CONFIG: rsFirma, NazivFirme, and NazivVlasnika (firm 1).
namespace DefVarijabli {

// A firm without a CONFIG row, or with a NULL name, leaves the name as it was; failures are
// shown as "Desila se greška u pristupu podacima o firmi. Ponovite!".
void UčitajPodatkeOFirmi();

} // namespace DefVarijabli
