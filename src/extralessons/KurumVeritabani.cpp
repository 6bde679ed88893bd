#include "extralessons/KurumVeritabani.h"

#include <QUuid>

#include "common/VeritabaniAc.h"

namespace Module_EkDers {

namespace {

QString yeniBaglanti() { return QStringLiteral("mvx_ekders_") + QUuid::createUuid().toString(QUuid::Id128); }

}  // namespace

KurumVeritabani::KurumVeritabani(const Donem& donem, int kurumNo, bool saltOkunur) {
  if (kurumNo == donem.KurumNo && donem.BordroDb.isOpen()) {
    db_ = donem.BordroDb;
    return;
  }
  const std::optional<QString> yol = genelmodule::BordroDbBul(donem.ProgramYolu, kurumNo, donem.yil());
  if (!yol) return;
  baglanti_ = yeniBaglanti();
  db_ = mvx::db::Database::open(baglanti_, *yol,
                                saltOkunur ? mvx::db::OpenMode::ReadOnly : mvx::db::OpenMode::ReadWrite);
}

KurumVeritabani::~KurumVeritabani() {
  db_.reset();
  if (!baglanti_.isEmpty()) mvx::db::Database::close(baglanti_);
}

GecenYilVeritabani::GecenYilVeritabani(const Donem& donem) : yil_(donem.yil() - 1) {
  const std::optional<QString> yol = genelmodule::BordroDbBul(donem.ProgramYolu, donem.KurumNo, yil_);
  if (!yol) return;
  baglanti_ = yeniBaglanti();
  db_ = mvx::db::Database::open(baglanti_, *yol, mvx::db::OpenMode::ReadOnly);
}

GecenYilVeritabani::~GecenYilVeritabani() {
  db_.reset();
  if (!baglanti_.isEmpty()) mvx::db::Database::close(baglanti_);
}

}  // namespace Module_EkDers
