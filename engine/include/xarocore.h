/*
 * xarocore: the conversation engine's exported C interface.
 *
 * Boundary rules, for every export below:
 * - Texts are zero-terminated 8-bit Windows-1252 (const char*); the engine copies them.
 *   A null text is taken as the empty text.
 * - Numbers are passed as const int16_t* and read once; yes/no and lengths are int32_t.
 * - An export that writes into a caller's buffer takes the buffer's size in bytes as its
 *   last argument. It never writes past it, always ends what it writes with a zero
 *   (a capacity of 0 writes nothing) and returns the full length of the text, so the
 *   caller can ask again with a bigger buffer.
 * - No export throws; failures are reported in message boxes through the host service.
 */
#ifndef XAROCORE_H
#define XAROCORE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(XAROCORE_BUILDING)
#define XARO_API __attribute__((visibility("default")))
#else
#define XARO_API
#endif

/* Host services. The engine shows message boxes and pumps the host's events through these;
 * without them a message goes to standard error and the pump does nothing.
 * `style` carries the box's buttons and icon as the engine asks for them. */
typedef void (*XaroMessageBoxFn)(const char* text, const char* caption, int32_t style);
typedef void (*XaroMessagePumpFn)(void);
XARO_API void SetHostMessageBox(XaroMessageBoxFn box);
XARO_API void SetHostMessagePump(XaroMessagePumpFn pump);

#ifdef __cplusplus
}
#endif

#endif /* XAROCORE_H */
