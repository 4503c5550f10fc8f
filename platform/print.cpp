/*
 * Formats error and log texts into fixed buffers and passes them on: error texts to the test hook
 * and, under DORVIN_DEBUG=1, to standard error; log texts to the console sink. The debug switch is
 * read from the environment only once, unless a test sets it.
 */
#include "platform/print.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/os/os_text.h"

static Print_Fehler_Hook fehler_hook;
static Print_Log_Sink log_sink = nullptr;
// -1 means the environment has not been read yet, 1 debug output on, 0 off.
static int debug_to_stderr = -1;

static bool debug_enabled()
{
    if (debug_to_stderr < 0) {
        const char* v = std::getenv("DORVIN_DEBUG");
        // Only the exact value "1" turns debug output on; "yes" or "2" leave it off.
        debug_to_stderr = (v && std::strcmp(v, "1") == 0) ? 1 : 0;
    }
    return debug_to_stderr == 1;
}

bool Print_Debug_An() { return debug_enabled(); }

void Print_Set_Debug(int an) { debug_to_stderr = an < 0 ? -1 : an ? 1 : 0; }

void Print_Fehler_Set_Hook(Print_Fehler_Hook hook) { fehler_hook = std::move(hook); }

Print_Fehler_Hook Print_Fehler_Get_Hook() { return fehler_hook; }

void Print_Log_Set_Sink(Print_Log_Sink sink) { log_sink = sink; }

void Print_Fehler(const char* format, ...)
{
    // With no hook and no debug output, the text is never formatted at all.
    if (!format || (!fehler_hook && !debug_enabled())) return;
    char text[1024];
    va_list args;
    va_start(args, format);
    // Texts longer than 1023 characters are cut off; vsnprintf always ends the buffer with a
    // terminating zero.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (fehler_hook) fehler_hook(text);
    // The hook gets the Windows-1252 text as formatted, and only standard error gets the UTF-8
    // conversion.
    if (debug_enabled()) std::fprintf(stderr, "%s\n", Os_Text_Utf8(text).c_str());
}

// The channel is ignored: every log text goes to the same sink, and with no sink it is dropped
// before formatting.
void Print_Log(int /*channel*/, const char* format, ...)
{
    if (!format || !log_sink) return;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    log_sink(text);
}
