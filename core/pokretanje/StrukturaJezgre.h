#pragma once
// Tables of the application core and of the package tables it reads and writes.
void RegistrirajStrukturuJezgre();
