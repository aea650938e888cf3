#pragma once
// Registers with the editor factory the header and item editors of the returns from customers,
// and of every further kind this folder builds (returns to suppliers, stocktakes,
// surplus-shortage counts, write-offs) as they come.
void RegistrirajUređivačePovrataIInventura();
