/* File, folder and configuration helpers. */
#ifndef PADKIT_EASYFILES_H
#define PADKIT_EASYFILES_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

int isFile(const char *path);
int isFolder(const char *path);
int file_GetSize(const char *path);
int file_GetaTime(const char *path);
int file_GetmTime(const char *path);
int file_Remove(const char *path);
int folder_GetNumberOfElements(const char *path);
int folder_GetElements(const char *path, const char *pattern, char **names);
int folder_GetSize(const char *path);
int folder_Remove(const char *path);
int matchPattern(const char *name, const char *pattern);
int cfgFile_GetInt(FILE *file, const char *key);
char *cfgFile_GetStr(FILE *file, const char *key);

#ifdef __cplusplus
}
#endif
#endif
