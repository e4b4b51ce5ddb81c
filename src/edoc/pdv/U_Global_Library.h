#pragma once

// The point-of-sale connection: the session on which the console's coupon routines run
// their statements (ORBEX_PDV), a second session of the module opened from the shared
// session's parameters. It is created and connected before the first coupon routine
// runs (ConexaoPDV) and lives until the host lets it go (LiberaGlobalLibrary).

#include <QStringList>

#include "platform/data/Database.h"

class TGlobal_Library {
public:
    // Opens DBXConnection from `compartilhada`; throws db::EDatabaseError when the
    // server refuses.
    explicit TGlobal_Library(db::Database& compartilhada);
    TGlobal_Library(const TGlobal_Library&) = delete;
    TGlobal_Library& operator=(const TGlobal_Library&) = delete;

    db::Database DBXConnection{QStringLiteral("DBXConnection")};
    // The shared session's parameters it was opened from.
    QStringList origem;
};

extern TGlobal_Library* Global_Library;

// The point-of-sale connection, created and connected on first use; one opened from
// another shared session (another database) is opened again from the current one.
db::Database& ConexaoPDV(db::Database& compartilhada = db::Data_Base());
// Closes and frees the point-of-sale connection (nothing when there is none).
void LiberaGlobalLibrary();
