/*
 * Defines the logging category for voice, with debug messages off by default.
 */
#include "voice/VoiceLog.h"

Q_LOGGING_CATEGORY(lcVoice, "vuskhold.voice", QtInfoMsg)
