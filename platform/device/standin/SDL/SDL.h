/* The toolkit's sources include <SDL/SDL.h>; in the device build against the
 * stand-in, that name leads to the boundary header. */
#include "../padkit_boundary.h"
