#include "promotions/TerfiKatsayilari.h"

#include <QHash>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "engine/OdemeRakamlari.h"
#include "constants/SabitBilgileri.h"
#include "platform/db/UnitOfWork.h"
#include "platform/text/Regional.h"

namespace Terfi {

namespace {

const QString kKatsayiRutini = QStringLiteral("frmTerfiKatsayilari:cmdKatsayiKaydet_Click");

void satirYaz(const mvx::db::Database& db, const KatsayiKaydi& k) {
  const mvx::db::Params degerler{k.Degerler.MaasKatsayisi, k.Degerler.IsGucluguKatsayisi,
                                 QVariant::fromValue(k.Degerler.EmekliDevletOrani),
                                 QVariant::fromValue(k.Degerler.EmekliKisiOrani), k.Yil, k.Ay};
  if (db.execute(QStringLiteral("UPDATE TerfiKatsayilari SET MaasKatsayisi = ?, IsGucluguKatsayisi = ?, "
                                "EmekliDevletOrani = ?, EmekliKisiOrani = ? WHERE Yil = ? AND Ay = ?"),
                 degerler) == 0)
    db.execute(QStringLiteral("INSERT INTO TerfiKatsayilari (MaasKatsayisi, IsGucluguKatsayisi, EmekliDevletOrani, "
                              "EmekliKisiOrani, Yil, Ay) VALUES (?, ?, ?, ?, ?, ?)"),
               degerler);
}

}  // namespace

QList<int> KatsayilariYenile(const Donem& donem) {
  struct Ay {
    int ay;
    Katsayi k;
  };
  QList<Ay> aylar;
  const Hesaplama::RakamKaynagi kaynak = Hesaplama::RakamKaynagi::donemin(donem);
  // Every month of the year so far that has its constants, through the gate of every payment:
  // the differences of a past month are paid by the coefficients and the pension-fund rates copied
  // here, so each is judged as the month's own payment would judge it (a fund rate empty or 0 is
  // refused by name). A month whose salary coefficient cannot be used (none typed yet, another
  // half-year's unconfirmed) paid nobody: it is passed over and its row, typed by hand, stays.
  for (int ayNo = Sabitler::kIlkAy; ayNo <= donem.Ay && ayNo <= Sabitler::kSonAy; ++ayNo) {
    const std::optional<Hesaplama::OdemeRakamlari> r =
        Hesaplama::AyinRakamlariVarsa(kaynak, ayNo, QStringLiteral("terfi hesabı"));
    if (!r) continue;
    double maas = 0;
    try {
      maas = (*r)->Sb_Maas_Katsayisi();
    } catch (const Hesaplama::RakamReddi&) {
      continue;
    }
    aylar << Ay{ayNo, {maas, (*r)->Sb_Gucluk_Katsayisi(), (*r)->Sb_Emekli_Kesenek_Devlet(),
                       (*r)->Sb_Emekli_Kesenek_Personel()}};
  }
  QList<int> yazilan;
  mvx::db::UnitOfWork is(donem.SabitDb);
  for (const Ay& a : aylar) {
    satirYaz(donem.SabitDb, {donem.yil(), a.ay, a.k});
    yazilan << a.ay;
  }
  is.commit();
  return yazilan;
}

QList<KatsayiKaydi> KatsayilariListele(const mvx::db::Database& sabitDb) {
  QList<KatsayiKaydi> l;
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral(
           "SELECT Yil, Ay, MaasKatsayisi, IsGucluguKatsayisi, EmekliDevletOrani, EmekliKisiOrani "
           "FROM TerfiKatsayilari ORDER BY Yil DESC, Ay DESC"));
       c.next();)
    l << KatsayiKaydi{int(MGenel::NullToDouble(c.value(0))), int(MGenel::NullToDouble(c.value(1))),
                      {MGenel::NullToDouble(c.value(2)), MGenel::NullToDouble(c.value(3)),
                       MGenel::NullToCurrency(c.value(4)), MGenel::NullToCurrency(c.value(5))}};
  return l;
}

bool KatsayiSatiri::bos() const {
  for (const QString* m : {&Yil, &Ay, &MaasKatsayisi, &IsGucluguKatsayisi, &EmekliDevletOrani, &EmekliKisiOrani})
    if (!m->trimmed().isEmpty()) return false;
  return true;
}

QList<KatsayiKaydi> KatsayiSatirlariniDenetle(const QList<KatsayiSatiri>& satirlar, QStringList* notlar) {
  QList<KatsayiKaydi> kayitlar;
  QHash<int, int> yer;  // year x 100 + month -> index in kayitlar
  QHash<int, int> ilkSatir;
  for (int i = 0; i < satirlar.size(); ++i) {
    const KatsayiSatiri& s = satirlar[i];
    if (s.bos()) continue;
    const int no = i + 1;
    const auto hata = [no](const QString& neden) {
      return IsHatasi(QStringLiteral("%1. satır kaydedilemedi: %2").arg(no).arg(neden), kKatsayiRutini);
    };
    bool yilSayi = false;
    const int yil = s.Yil.trimmed().toInt(&yilSayi);
    if (s.Yil.trimmed().isEmpty()) throw hata(QStringLiteral("yıl girilmemiş."));
    if (!yilSayi || yil < 1 || yil > 9999) throw hata(QStringLiteral("yıl 1 ile 9999 arasında bir sayı olmalı."));
    if (s.Ay.trimmed().isEmpty()) throw hata(QStringLiteral("ay seçilmemiş."));
    const int ay = Module_Ortak::AyNumarasi(s.Ay.trimmed()).trimmed().toInt();
    if (ay < 1 || ay > 22) throw hata(QStringLiteral("\"%1\" bir ay adı değil.").arg(s.Ay.trimmed()));
    const auto sayi = [&](const QString& metin, const QString& baslik) -> double {
      if (metin.trimmed().isEmpty()) return 0;
      const std::optional<double> d = mvx::text::parseRegionalDouble(metin.trimmed());
      if (!d) throw hata(QStringLiteral("%1 \"%2\" bir sayı değil.").arg(baslik, metin.trimmed()));
      return *d;
    };
    KatsayiKaydi k;
    k.Yil = yil;
    k.Ay = ay;
    k.Degerler.MaasKatsayisi = sayi(s.MaasKatsayisi, QStringLiteral("Maaş Katsayısı"));
    k.Degerler.IsGucluguKatsayisi = sayi(s.IsGucluguKatsayisi, QStringLiteral("İş Güçlüğü Katsayısı"));
    k.Degerler.EmekliDevletOrani =
        Para::fromDoubleBankers(sayi(s.EmekliDevletOrani, QStringLiteral("Emekli Devlet Oranı")));
    k.Degerler.EmekliKisiOrani =
        Para::fromDoubleBankers(sayi(s.EmekliKisiOrani, QStringLiteral("Emekli Kişi Kesinti Oranı")));
    // The 5434 fund rates are judged by the rule of the month's own figures, the one the promotion
    // run pays by (Hesaplama::YazilanOran): empty or 0 is refused by name, never stored for a past
    // month to pay a pre-2008 civil servant's difference without the contribution.
    const std::pair<QStringView, const Para&> fonOranlari[] = {
        {u"Sb_Emekli_Kesenek_Devlet", k.Degerler.EmekliDevletOrani},
        {u"Sb_Emekli_Kesenek_Personel", k.Degerler.EmekliKisiOrani}};
    for (const auto& [sutun, oran] : fonOranlari) {
      try {
        Hesaplama::YazilanOran::yargila(sutun, oran, yil, ay, QStringLiteral("terfi hesabı"),
                                        QStringLiteral("Oranı bu satıra yazınız."));
      } catch (const Hesaplama::RakamReddi& e) {
        throw hata(e.mesaj());
      }
    }
    const int anahtar = yil * 100 + ay;
    if (const auto it = yer.constFind(anahtar); it != yer.constEnd()) {
      kayitlar[*it] = k;
      if (notlar)
        *notlar << QStringLiteral("%1. satır, %2. satırla aynı yıl ve ayı (%3 %4) taşıyor; %1. satırdaki değerler "
                                  "kaydedildi.")
                       .arg(no)
                       .arg(ilkSatir.value(anahtar))
                       .arg(Module_Ortak::AyAdiGetir(ay))
                       .arg(yil);
    } else {
      yer.insert(anahtar, int(kayitlar.size()));
      ilkSatir.insert(anahtar, no);
      kayitlar << k;
    }
  }
  return kayitlar;
}

void KatsayilariKaydet(const mvx::db::Database& sabitDb, const QList<KatsayiKaydi>& kayitlar) {
  mvx::db::UnitOfWork is(sabitDb);
  sabitDb.execute(QStringLiteral("DELETE FROM TerfiKatsayilari"));
  for (const KatsayiKaydi& k : kayitlar) satirYaz(sabitDb, k);
  is.commit();
}

}  // namespace Terfi
