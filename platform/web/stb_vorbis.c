/* The Ogg Vorbis decoder the page decodes its sounds with: stb_vorbis (public domain, Debian's
   libstb-dev), whose implementation is inside its header. Compiled here once; everything else
   includes the header with STB_VORBIS_HEADER_ONLY. */
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
