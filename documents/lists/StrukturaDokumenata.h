#pragma once
// Tables of the retail documents.
void RegistrirajStrukturuDokumenata();
