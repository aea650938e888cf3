#pragma once
// Registers the header and item editors of price level changes and hand-overs with the editor factory.
void RegistrirajUređivačeNivelacijeIPrimopredaje();
