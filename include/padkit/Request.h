/* Request: a one-line input field with an optional label. */
#ifndef PADKIT_REQUEST_H
#define PADKIT_REQUEST_H

#include "widgets.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RequestArgs {
    char *label;
    char *voidStr;
    char *text;
    Sint32 kind;
    Sint32 max;
} RequestArgs;

Widget *wExRequest(const char *label, const char *text, int kind, int max, const char *voidStr);
Widget *wRequest(const char *label, const char *text, int kind, int max);
int isCompatible(Widget *widget, char *c);
void wRequest_SetStr(Widget *widget, const char *str);
void wRequest_SetVoidStr(Widget *widget, const char *str);
void wRequest_SetText(Widget *widget, const char *str);
char *wRequest_GetText(Widget *widget);
char *wRequest_GetAllocatedText(Widget *widget);
int wRequest_GetInt(Widget *widget);
void wRequest_SetInt(Widget *widget, int value);

void DrawRequest(Widget *widget);
int ActivateRequest(Widget *widget);
void CloseRequest(Widget *widget);

#ifdef __cplusplus
}
#endif
#endif
