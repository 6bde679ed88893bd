#include "designer/DizaynKilidi.h"

#include <QDir>

#include "designer/DizaynDurumu.h"

namespace Dizayn {

QString KilitMesaji() {
  return QStringLiteral("Rapor dizaynları başka bir kullanıcı tarafından düzenleniyor.");
}

DizaynKilidi::DizaynKilidi(const QString& programYolu)
    : kilit_(std::make_unique<QLockFile>(QDir(programYolu).filePath(QString::fromLatin1(kKilitDosyasi)))) {
  // A design window may stay open for hours: only a lock whose process is gone is stale.
  kilit_->setStaleLockTime(0);
}

DizaynKilidi::~DizaynKilidi() = default;

bool DizaynKilidi::al() { return kilit_->isLocked() || kilit_->tryLock(0); }

bool DizaynKilidi::alindi() const { return kilit_->isLocked(); }

}  // namespace Dizayn
