#pragma once
// The tax records of the retail shops (the trade book's table belongs to the core).
void RegistrirajStrukturuKnjiga();
