/*
 * Loads the SDL2 library at run time and fills the one function table through which the layer
 * makes every SDL call. Os_Sdl_Laden makes a single loading attempt whose result holds for the
 * rest of the run. Os_Sdl_Ersatz can put a test table in place of the loaded one, and while it is
 * in place Os_Sdl_Laden reports success without opening the library. Os_Sdl_Vorn calls only the
 * optional entries, which may be null.
 */
#include "platform/os/os_sdl_laden.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

Os_Sdl_Tabelle Os_Sdl;

namespace {
std::once_flag einmal;
bool geladen = false;
// True while a substitute table from Os_Sdl_Ersatz is in Os_Sdl; vor_dem_ersatz keeps the table
// that was there before it.
bool ersatz_aktiv = false;
Os_Sdl_Tabelle vor_dem_ersatz;

bool laden()
{
    void* bib = nullptr;
    // The names are tried in order and the first that opens wins; RTLD_NOW resolves every symbol
    // at once, so a broken library fails here and not at a later call.
    for (const char* name : {"libSDL2-2.0.so.0", "libSDL2.so"})
        if ((bib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!bib) {
        const char* grund = dlerror();
        std::fprintf(stderr, "dorvin: SDL2 nicht ladbar (libSDL2-2.0.so.0): %s\n", grund ? grund : "?");
        return false;
    }
    Os_Sdl_Tabelle t;
    bool alle = true;
#define OS_SDL_HOLEN(name)                                                                       \
    t.name = reinterpret_cast<decltype(t.name)>(dlsym(bib, #name));                             \
    if (!t.name) {                                                                               \
        std::fprintf(stderr, "dorvin: SDL2 ohne %s\n", #name);                                   \
        alle = false;                                                                            \
    }
    // Every missing required function is reported, not just the first, but the load still fails;
    // the table is filled locally, so Os_Sdl stays all null on failure.
    OS_SDL_FUNKTIONEN(OS_SDL_HOLEN)
#undef OS_SDL_HOLEN
#define OS_SDL_VIELLEICHT(name) t.name = reinterpret_cast<decltype(t.name)>(dlsym(bib, #name));
    OS_SDL_KANN_FEHLEN(OS_SDL_VIELLEICHT)
#undef OS_SDL_VIELLEICHT
    if (!alle) {
        dlclose(bib);
        return false;
    }
    Os_Sdl = t;
    return true;
}
}  // namespace

bool Os_Sdl_Laden()
{
    if (ersatz_aktiv) return true;
    // call_once makes one attempt even across threads; a failure stays false for the rest of the
    // run, and Os_Sdl_Shutdown does not unload the library.
    std::call_once(einmal, [] { geladen = laden(); });
    return geladen;
}

void Os_Sdl_Vorn(SDL_Window* w)
{
    if (w && Os_Sdl.SDL_RaiseWindow) Os_Sdl.SDL_RaiseWindow(w);
    if (w && Os_Sdl.SDL_SetWindowInputFocus) Os_Sdl.SDL_SetWindowInputFocus(w);
}

void Os_Sdl_Ersatz(const Os_Sdl_Tabelle* ersatz)
{
    // Only the first substitute saves the real table, so installing a second substitute over the
    // first still restores the original.
    if (ersatz && !ersatz_aktiv) vor_dem_ersatz = Os_Sdl;
    if (!ersatz && ersatz_aktiv) Os_Sdl = vor_dem_ersatz;
    if (ersatz) Os_Sdl = *ersatz;
    ersatz_aktiv = ersatz != nullptr;
}
