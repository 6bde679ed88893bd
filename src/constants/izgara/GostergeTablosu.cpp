#include "constants/izgara/GostergeTablosu.h"

#include <QLabel>
#include <QPushButton>

#include "common/durum/Durum.h"
#include "common/ekran/HataKutusu.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "constants/SabitBilgileri.h"
#include "platform/db/UnitOfWork.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"

namespace SabitIzgara {

namespace db = mvx::db;
using Sabitler::kDereceSayisi;
using Sabitler::kGostergeTipi;
using Sabitler::kKademeSayisi;

namespace {

const QString kTip = QString::fromLatin1(kGostergeTipi);

// The read-only template, closed again when it goes out of scope.

qlonglong tamSayi(const QVariant& v) { return qlonglong(MGenel::NullToCurrency(v).wholePart()); }

void yerlestir(GostergeIzgarasi& tablo, const QVariant& derece, const QVariant& kademe, const QVariant& gosterge) {
  const GostergeKonumu k = GostergeHucresi(int(MGenel::NullToCurrency(derece).wholePart()),
                                           int(MGenel::NullToCurrency(kademe).wholePart()));
  tablo[size_t(k.satir - 1)][size_t(k.sutun - 1)] = MGenel::NullToCurrency(gosterge).wholePart();
}

}  // namespace

GostergeKonumu GostergeHucresi(int derece, int kademe) {
  return {derece >= 1 && derece <= kDereceSayisi ? derece : kDereceSayisi,
          kademe >= 1 && kademe <= kKademeSayisi ? kademe : kKademeSayisi};
}

GostergeIzgarasi GostergeIzgarasiOku(const db::Database& bordroDb, int ay) {
  GostergeIzgarasi tablo{};
  db::Cursor c = bordroDb.query(
      QStringLiteral("SELECT Sb_Derece, Sb_Kademe, Sb_Gosterge FROM Sabit_Gosterge_EkGosterge "
                     "WHERE Sb_Ay = ? AND Sb_Tipi = ? ORDER BY Sb_Derece, Sb_Kademe"),
      {ay, kTip});
  while (c.next()) yerlestir(tablo, c.value(0), c.value(1), c.value(2));
  return tablo;
}

void GostergeHucresiKaydet(const db::Database& bordroDb, int ay, int derece, int kademe, qint64 gosterge) {
  db::UnitOfWork is(bordroDb);
  const qint64 degisen = bordroDb.execute(
      QStringLiteral("UPDATE Sabit_Gosterge_EkGosterge SET Sb_Gosterge = ? "
                     "WHERE Sb_Ay = ? AND Sb_Tipi = ? AND Sb_Derece = ? AND Sb_Kademe = ?"),
      {qlonglong(gosterge), ay, kTip, derece, kademe});
  if (degisen == 0)
    bordroDb.execute(QStringLiteral("INSERT INTO Sabit_Gosterge_EkGosterge "
                                    "(Sb_Ay, Sb_Tipi, Sb_Derece, Sb_Kademe, Sb_Gosterge, Sb_EkGosterge) "
                                    "VALUES (?, ?, ?, ?, ?, 0)"),
                     {ay, kTip, derece, kademe, qlonglong(gosterge)});
  is.commit();
}

qint64 GostergeDegeri(const Para& yazilan) { return yazilan.roundHalfAwayFromZero(0).wholePart(); }

GostergeVarsayilanSonucu GostergeVarsayilanlariniYukle(const db::Database& bordroDb, int ay) {
  GostergeVarsayilanSonucu sonuc;
  const std::optional<QString> yol = genelmodule::SablonBul(QStringLiteral("BORDRO.MDX"));
  if (!yol) return sonuc;
  sonuc.sablonVar = true;

  struct Satir {
    QVariant derece, kademe, tipi, gosterge, ekGosterge;
  };
  std::vector<Satir> satirlar;
  {
    const db::ScopedDatabase sablon(QStringLiteral("GostergeVarsayilanSablonu"), *yol);
    db::Cursor c = sablon.db().query(
        QStringLiteral("SELECT Sb_Derece, Sb_Kademe, Sb_Tipi, Sb_Gosterge, Sb_EkGosterge "
                       "FROM Sabit_Gosterge_EkGosterge WHERE Sb_Tipi = ? AND Sb_Ay = 1 AND Sb_Ay IS NOT NULL"),
        {kTip});
    while (c.next()) satirlar.push_back({c.value(0), c.value(1), c.value(2), c.value(3), c.value(4)});
  }
  if (satirlar.empty()) return sonuc;

  // Only this table's type is replaced: the month's other indicator types are not the template's
  // to overwrite.
  db::UnitOfWork is(bordroDb);
  bordroDb.execute(QStringLiteral("DELETE FROM Sabit_Gosterge_EkGosterge WHERE Sb_Ay = ? AND Sb_Tipi = ?"), {ay, kTip});
  for (const Satir& s : satirlar) {
    bordroDb.execute(QStringLiteral("INSERT INTO Sabit_Gosterge_EkGosterge "
                                    "(Sb_Ay, Sb_Derece, Sb_Kademe, Sb_Tipi, Sb_Gosterge, Sb_EkGosterge) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {ay, tamSayi(s.derece), tamSayi(s.kademe), MGenel::NullToTrimmedString(s.tipi),
                      tamSayi(s.gosterge), tamSayi(s.ekGosterge)});
    yerlestir(sonuc.tablo, s.derece, s.kademe, s.gosterge);
  }
  is.commit();
  sonuc.yuklendi = true;
  return sonuc;
}

// ---- the panel ------------------------------------------------------------------------------

GostergeTablosuPaneli::GostergeTablosuPaneli(const EkranHaklari& haklar, QWidget* parent)
    : SabitIzgarasi(haklar, QStringLiteral("spgosterge"), kDereceSayisi, kKademeSayisi, parent),
      varsayilan_(new QPushButton(QStringLiteral("Varsayılan Değerleri Yükle"), this)) {
  setObjectName(QStringLiteral("GostergeTablosuPaneli"));
  auto* baslik = new QLabel(kGostergeBasligi, this);
  baslik->setObjectName(QStringLiteral("lblGostergeBasligi"));
  baslik->setAlignment(Qt::AlignCenter);
  yerlesim()->insertWidget(0, baslik);
  varsayilan_->setObjectName(QStringLiteral("CmdDefault"));
  yerlesim()->addWidget(varsayilan_, 0, Qt::AlignRight);

  for (int k = 1; k <= kKademeSayisi; ++k) {
    tablo().setText(0, k, QString::number(k));
    sayiSutunu(k, SayiBicimi{0, 0, 999999999, false, false});
  }
  for (int d = 1; d <= kDereceSayisi; ++d) tablo().setText(d, 0, QString::number(d));
  connect(varsayilan_, &QPushButton::clicked, this, &GostergeTablosuPaneli::varsayilanlariYukle);
}

void GostergeTablosuPaneli::goster(const GostergeIzgarasi& t) {
  mvx::grid::Sheet::UpdateBatch toplu(tablo());
  for (int d = 1; d <= kDereceSayisi; ++d)
    for (int k = 1; k <= kKademeSayisi; ++k)
      if (const auto& deger = t[size_t(d - 1)][size_t(k - 1)]) tablo().setText(d, k, QString::number(*deger));
  saklananlariYenile();
}

void GostergeTablosuPaneli::yukle(int ay) {
  ay_ = ay;
  temizle();
  goster(GostergeIzgarasiOku(durum().BordroDb, ay));
}

Sabitler::GostergeTablosu GostergeTablosuPaneli::gostergeler() const {
  Sabitler::GostergeTablosu t{};
  for (int d = 1; d <= kDereceSayisi; ++d)
    for (int k = 1; k <= kKademeSayisi; ++k) t[size_t(d - 1)][size_t(k - 1)] = int(GostergeDegeri(hucreTutari(d, k)));
  return t;
}

bool GostergeTablosuPaneli::hucreKabulEdildi(int sutun, int satir) {
  if (!Sabitler::GecerliAy(ay_)) return false;  // nothing read yet: no month to store into
  mvx::ui::BusyCursor bekle;
  try {
    GostergeHucresiKaydet(durum().BordroDb, ay_, satir, sutun, GostergeDegeri(hucreTutari(satir, sutun)));
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("Form_Sabit:UpdateIndication"));
  }
  return true;  // stored at once: the screen is not changed by it
}

void GostergeTablosuPaneli::varsayilanlariYukle() {
  if (!haklar().yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, kYetkiBasligi, mvx::ui::Icon::Warning}, this);
    return;
  }
  if (!genelmodule::SablonBul(QStringLiteral("BORDRO.MDX"))) return;
  const mvx::ui::Answer cevap = mvx::ui::showMessage(
      {kVarsayilanSorusu, {}, mvx::ui::Icon::Warning, mvx::ui::Buttons::OkCancel, mvx::ui::Answer::Ok}, this);
  if (cevap != mvx::ui::Answer::Ok) return;
  try {
    mvx::ui::BusyCursor bekle;
    const GostergeVarsayilanSonucu sonuc = GostergeVarsayilanlariniYukle(durum().BordroDb, ay_);
    if (sonuc.yuklendi) goster(sonuc.tablo);  // cells without a template row keep what they showed
  } catch (const std::exception& e) {
    // The unit of work left the month as it was.
    Module_Ortak::GenelHata(e, QStringLiteral("Form_Sabit:CmdDefault"), true);
  }
}

}  // namespace SabitIzgara
