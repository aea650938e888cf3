#pragma once
// The price index: one row per firm and article name, the name's unit, tariff and last price.
void RegistrirajStrukturuIndeksaCijena();
