// A header of the folder above that opens no namespace of its own.
#pragma once

void unplaced();
