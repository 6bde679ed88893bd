#include "promotions/KidemListesi.h"

#include "common/Okuyucular.h"
#include "promotions/ArKidemAylikList.h"

namespace Terfi {

KidemListesi::KidemListesi(const Donem& donem) : ListeMotoru(kListeAdi, kSec), donem_(donem) {
  personel().setMaxCols(kYeniKidem);
  personel().setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                             QStringLiteral("Seç"), QStringLiteral("vergi no"), QStringLiteral("soyadı adı"),
                             QStringLiteral("Görev Yeri"), QStringLiteral("Terfisi Var"),
                             QStringLiteral("terfi maaşta yapılmış"), QStringLiteral("Yeni kıdem yılı")});
}

KidemListesi::~KidemListesi() = default;

void KidemListesi::personelleriOku() {
  mvx::grid::Sheet& s = personel();
  mvx::grid::Sheet::UpdateBatch toplu(s);
  s.setMaxRows(0);
  for (mvx::db::Cursor c = donem_.BordroDb.query(
           QStringLiteral("SELECT g.Per_Sira_No, g.Per_Ad, g.Per_Soyad, g.Per_Gorev, g.Per_Vergi_No, "
                          "g.Per_Gorev_Yeri_Okul, g.Per_TerfiOldu, t.Per_Terfi_Kodu, t.Per_MaastaHesapla, "
                          "t.Per_YKidemYili, t.Per_Sira_No FROM Personel_Genel g LEFT JOIN Personel_Terfi_Bilgileri t "
                          "ON t.rowid = (SELECT rowid FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = g.Per_Sira_No "
                          "ORDER BY rowid LIMIT 1) WHERE g.Per_Ay = ? ORDER BY g.Per_Sira_No, g.rowid"),
           {donem_.Ay});
       c.next();) {
    const auto t = [&c](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
    const int r = secim().satirEkle(true);
    s.setTexts(r, kNo, {QString::number(MGenel::NullToCurrency(c.value(0)).toLongBankers()), t(1) + u' ' + t(2), t(3)});
    s.setTexts(r, kVergiNo, {t(4), t(2) + u' ' + t(1), t(5), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    const qint64 terfiOldu = MGenel::NullToCurrency(c.value(6)).toLongBankers();
    const QString kod = t(7);
    if (!mvx::common::bosMu(c.value(10)) && terfiOldu == 1 && (kod == u"K" || kod == u"H")) {
      s.setText(r, kTerfiVar, QString::number(terfiOldu));
      s.setText(r, kYeniKidem, QString::number(MGenel::NullToCurrency(c.value(9)).toLongBankers()));
      if (MGenel::NullToBoolean(c.value(8))) s.setText(r, kMaasta, QStringLiteral("1"));
    }
  }
}

Para KidemListesi::tutar(qint32 perNo) const {
  const mvx::db::Database& db = donem_.BordroDb;
  const auto kidem = [&](const QString& tablo, int ay) {
    return MGenel::NullToCurrency(
        db.lookup(QStringLiteral("SELECT Per_KidemAylik FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = ? ORDER BY rowid")
                      .arg(tablo),
                  {perNo, ay}));
  };
  Para t;
  if (secenekler_.maas) t = kidem(QStringLiteral("Personel_Aylik_Hesap"), donem_.Ay);
  if (secenekler_.kistel) t += kidem(QStringLiteral("Personel_Kistel"), donem_.Ay);
  if (secenekler_.fark)
    for (int d : secenekler_.farkNolari) t += kidem(QStringLiteral("Personel_Aylik_Hesap"), 12 + d);
  if (secenekler_.terfi)
    t += MGenel::NullToCurrency(db.lookup(
        QStringLiteral("SELECT SUM(Per_KidemTutar) FROM Personel_Terfii WHERE Per_Ay = ? AND Per_Sira_No = ? AND "
                       "Per_Yil = ?"),
        {donem_.Ay, perNo, donem_.CalismaYili.trimmed()}));
  return t;
}

int KidemListesi::gostergeYili(int satir, int kidemYili) const {
  const mvx::grid::Sheet& s = personel();
  if (s.text(satir, kTerfiVar) == u"1" && (s.text(satir, kMaasta) == u"1" || secenekler_.terfi))
    return s.text(satir, kYeniKidem).toInt();
  return kidemYili;
}

std::unique_ptr<rpt::Report> KidemListesi::raporOlustur(mvx::liste::ListeIlerleme& ilerleme) {
  auto r = std::make_unique<ArKidemAylikList>(*this);
  r->setIlerleme(&ilerleme, kNo, kAdSoyad);
  return r;
}

}  // namespace Terfi
