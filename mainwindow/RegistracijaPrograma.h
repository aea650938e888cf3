#pragma once
// Everything the program registers before its first window, in one place: the database
// structure of every subsystem (applied in this order), each document kind's header and item
// editors in the editor factory, the print, transfer and item-copy commands that the lists and
// the items window call without linking the libraries that carry them out, and the window that
// describes a failed mailing. The program's main and the test fixture call it once; calling it
// again changes nothing.
void RegistrirajSve();
