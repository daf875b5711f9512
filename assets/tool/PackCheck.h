#pragma once
// Reads a built pack back and lists every text id and data file id with its inflated size.
#include <cstdio>
#include <string>

// Checks the pack at path twice: for the exact layout the pack writer makes (both indexes sorted,
// members in index order, nothing after the trailing records), and through the game's own pack
// manager, which is given a copy as its package file (the original is never touched). Prints
// "text ID LENGTH" and "file ID SIZE" lines to out. 0 when everything reads back; 1 otherwise,
// with the fault on standard error.
int checkPack(const std::string& path, std::FILE* out);
