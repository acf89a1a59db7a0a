/* File, folder and configuration helpers.
 *
 * Paths are zero-terminated texts with "/" as separator. A full path is the
 * folder path, then "/" unless the folder path is non-empty and already ends
 * with one, then the entry name. Folder listings skip "." and ".." by name and
 * keep the order the platform's directory reading gives (no sorting).
 *
 * These are the toolkit's only functions that touch the user's files, so
 * they never act on a shortened path: an entry whose full path does not fit a
 * function's limit (PADKIT_ELEMENTS_PATH_MAX, PADKIT_SIZE_PATH_MAX,
 * PADKIT_REMOVE_PATH_MAX in capacity.h) is treated as an error of that entry,
 * as each function below states. The walks through a tree (folder_GetSize,
 * folder_Remove) never follow a symbolic link: they descend by open folder
 * handles, so a link is an entry of its own, not the folder or file it names,
 * even when a folder is swapped for a link while the walk runs. */
#ifndef PADKIT_EASYFILES_H
#define PADKIT_EASYFILES_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when `path` names a regular file (stat, so a link to a file counts), else
 * 0 (also for null or a path that stat cannot read). */
int isFile(const char *path);
/* 1 when `path` names a folder (stat, so a link to a folder counts), else 0. */
int isFolder(const char *path);
/* Size in bytes reported by stat (at most INT_MAX); -1 when stat fails or
 * `path` is null. */
int file_GetSize(const char *path);
/* Time of last access reported by stat; -1 when stat fails or `path` is null. */
int file_GetaTime(const char *path);
/* Time of last modification reported by stat; -1 when stat fails or `path`
 * is null. */
int file_GetmTime(const char *path);
/* Removes a regular file and returns the platform's result (0 on success).
 * -1, nothing removed, when `path` is null or not a regular file. A link to a
 * file is removed itself; its target stays. */
int file_Remove(const char *path);

/* Number of entries of the folder, "." and ".." not counted; -1 when `path`
 * is null or the folder cannot be opened. */
int folder_GetNumberOfElements(const char *path);
/* Stores in `names` a new copy (the caller frees each) of the name of every
 * entry that is a folder or whose name matches `pattern` (matchPattern; a null
 * pattern keeps everything; folders are never filtered), in listing order,
 * and returns how many. `names` must hold PADKIT_LISTING_MAX pointers: at most
 * that many names are stored and further entries are left out. An entry whose
 * full path is longer than PADKIT_ELEMENTS_PATH_MAX characters, or whose copy
 * cannot be allocated, is left out too. -1 when `path` or `names` is null or
 * the folder cannot be opened. */
int folder_GetElements(const char *path, const char *pattern, char **names);
/* Total size in bytes (at most INT_MAX) of the folder's files and, through
 * its sub-folders, of every file below it. A symbolic link counts its own
 * size and is not followed. -1 when the folder cannot be opened; the first
 * negative result of an entry is returned at once, and an entry whose full
 * path is longer than PADKIT_SIZE_PATH_MAX characters gives -1. */
int folder_GetSize(const char *path);
/* Removes the folder with everything in it. The results of the removals are
 * combined by bitwise OR: 0 when everything was removed, nonzero when
 * anything stays. Trailing slashes are ignored ("a/b/" is "a/b"). -1,
 * nothing removed, when `path` is null, empty, not a folder, a symbolic link
 * (even to a folder, and also when written with a trailing "/"), ends in a
 * "." or ".." element ("a/b/.", "a/b/x/..": name the folder itself), or is
 * longer than PADKIT_REMOVE_PATH_MAX characters. Inside the folder:
 *   - regular files and sub-folders (recursively) are removed;
 *   - a symbolic link is removed itself: the folder or file it names, which
 *     may lie outside the tree, is never entered and never touched;
 *   - other entries (FIFOs, devices, sockets) are left in place;
 *   - an entry whose full path is longer than PADKIT_REMOVE_PATH_MAX
 *     characters is left in place with everything below it;
 *   - only the first PADKIT_LISTING_MAX entries are removed in one call.
 * Whenever an entry stays, the folder stays too and the result is nonzero.
 * A folder whose listing fails is still removed when it is empty. */
int folder_Remove(const char *path);

/* 1 when `name` matches the wildcard `pattern`, else 0. "?" matches any one
 * character, "*" a run of characters, anything else itself (case-sensitive),
 * with the toolkit's own rules:
 *   - a null pattern matches everything, a null name nothing;
 *   - a pattern without "*" matches every name that begins with it, so the
 *     empty pattern matches everything ("abc" matches "abcdef");
 *   - the first "*" needs at least one character ("abc*" does not match
 *     "abc"; "*" does not match the empty name);
 *   - after a "*", the literal that follows is looked for at its first
 *     occurrence; a match of the pattern's end that leaves characters of the
 *     name over fails without trying a later occurrence ("*.bmp" does not
 *     match "a.bmp.bmp", "*c" does not match "abcc"; "*.bmp*" matches
 *     "photo.bmp.tns" and "photo.bmp"). */
int matchPattern(const char *name, const char *pattern);

/* Configuration files: lines of a key, "=" and a value; a key is recognised
 * only at the very start of a line and is case-sensitive ("width =5" is the
 * key "width "); the first line of a key counts. Each lookup starts from the
 * top of the open `file` and leaves its position where the matching line
 * chunk ended or at the end. Lines are read in chunks (127 characters for
 * integers, 511 for texts), each of which can match on its own.
 * A null file or key, or a key longer than PADKIT_CFG_KEY_MAX characters, is
 * not found. */

/* The unsigned decimal value of `key`: 0 when the value does not begin with
 * a digit; -1 when the key is not found. */
int cfgFile_GetInt(FILE *file, const char *key);
/* A new copy (the caller frees it) of the value of `key`: the text after "="
 * up to the first character of code 10 or less or 255. A carriage return
 * stays part of the value, so files with CR LF line ends give values ending
 * in "\r". Null when the key is not found or memory runs out. */
char *cfgFile_GetStr(FILE *file, const char *key);

#ifdef __cplusplus
}
#endif
#endif
