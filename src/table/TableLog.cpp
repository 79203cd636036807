/*
 * Defines the logging category under which the table's messages can be filtered.
 */
#include "table/TableLog.h"

Q_LOGGING_CATEGORY(lcTable, "vuskhold.table")
