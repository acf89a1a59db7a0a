/* A call only the desktop half defines (the scripted keypad). Linked into the
 * probe, it must leave an undefined symbol. */
int wKeys_Script(const char *script);
void padkit_LeakProbe(void);

void padkit_LeakProbe(void) { wKeys_Script("esc"); }
