#pragma once
// Registers the goods receipt's header and item editors with the editor factory.
void RegistrirajUređivačePrijema();
