#include "extralessons/EkDersSgk.h"

#include <QDate>
#include <algorithm>
#include <optional>

#include "common/Okuyucular.h"
#include "extralessons/EkDersOrtak.h"
#include "engine/PersonelTurleri.h"
#include "engine/SgkPrimleri.h"

namespace Module_EkDers {

namespace {

constexpr int kEnFazlaPrimGunu = 30;

QString gunMetni(int yil, int ay, int gun) {
  return QStringLiteral("%1%2%3").arg(yil, 4, 10, QLatin1Char('0')).arg(ay, 2, 10, QLatin1Char('0')).arg(gun, 2, 10,
                                                                                                           QLatin1Char('0'));
}

// Eight digits are read as they stand (every person's period is counted, and the format parser
// costs more than the rest of his premiums); anything else as the format reads it.
QDate metinTarih(const QString& yyyymmdd) {
  if (yyyymmdd.size() == 8 &&
      std::all_of(yyyymmdd.cbegin(), yyyymmdd.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
    const auto sayi = [&](int bas, int uzunluk) {
      int n = 0;
      for (int i = bas; i < bas + uzunluk; ++i) n = n * 10 + (yyyymmdd[i].unicode() - u'0');
      return n;
    };
    return QDate(sayi(0, 4), sayi(4, 2), sayi(6, 2));
  }
  return QDate::fromString(yyyymmdd, QStringLiteral("yyyyMMdd"));
}

int ayinGunu(int yil, int ay) { return QDate(yil, ay, 1).daysInMonth(); }

// The day of a dd.mm.yyyy text; 0 for a text that is no such date.
int gunu(const QString& metin) { return metin.size() == 10 ? metin.left(2).toInt() : 0; }

// The whole days of `saat` hours at `sinir` hours a day, rounded up, exactly.
int yukariGun(int saat, const Para& sinir) {
  const qint64 s = sinir.tenThousandths();
  if (s <= 0) return 0;
  const qint64 pay = qint64(saat) * Para::kScale;
  return int(pay <= 0 ? 0 : (pay + s - 1) / s);
}

// The person's date (yyyymmdd) as dd.mm.yyyy when it falls in the period, else "".
QString donemdeyse(const QString& tarih, const SgkDonemi& d) {
  const QString t = tarih.trimmed();
  if (t.size() != 8 || t < d.Baslangic || t > d.Bitis) return {};
  const QDate g = metinTarih(t);
  return g.isValid() ? g.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

}  // namespace

void OtuzGunleSinirla(int& primGunu, int& eksikGun) {
  primGunu = std::clamp(primGunu, 0, kEnFazlaPrimGunu);
  eksikGun = std::clamp(eksikGun, 0, kEnFazlaPrimGunu - primGunu);
}

int SgkDonemi::gunSayisi() const {
  const QDate b = metinTarih(Baslangic), s = metinTarih(Bitis);
  return b.isValid() && s.isValid() ? int(b.daysTo(s)) + 1 : 0;
}

SgkDonemi SgkDoneminiBelirle(int yil, int ay, int sonucAyi, bool donem15_14, bool ayri) {
  SgkDonemi d;
  d.Donem15_14 = donem15_14;
  if (donem15_14 && sonucAyi == kAralikKismi) {
    d.Baslangic = gunMetni(yil - 1, 12, 15);
    d.Bitis = gunMetni(yil - 1, 12, 31);
  } else if (donem15_14 && sonucAyi == kHaziranKismi) {
    d.Baslangic = gunMetni(yil, 6, 15);
    d.Bitis = gunMetni(yil, 6, 30);
  } else if (donem15_14 && ayri && (ay == 1 || ay == 7)) {
    d.Baslangic = gunMetni(yil, ay, 1);
    d.Bitis = gunMetni(yil, ay, 14);
  } else if (donem15_14) {
    d.Baslangic = ay == 1 ? gunMetni(yil - 1, 12, 15) : gunMetni(yil, ay - 1, 15);
    d.Bitis = gunMetni(yil, ay, 14);
  } else {
    d.Baslangic = gunMetni(yil, ay, 1);
    d.Bitis = gunMetni(yil, ay, ayinGunu(yil, ay));
  }
  return d;
}

CalismaGunu CalismaGunuHesapla(const CalismaGunuGirdisi& g) {
  CalismaGunu s;
  s.PrimGunu = g.PrimGunu;
  const int giris = gunu(g.Giris), cikis = gunu(g.Cikis);
  const bool parca = g.SonucAyi == kAralikKismi || g.SonucAyi == kHaziranKismi;
  int gun = 0;
  if (g.Mod != 1) {
    gun = cikis > 0 ? cikis : ayinGunu(g.Yil, g.AktifAy);
    if (giris > 0) gun = gun - giris + 1;
  } else if (g.HesaplamaAyriAyri) {
    gun = g.Donem.gunSayisi();
    if (cikis > 0) {
      if (cikis > 14 && parca) gun = cikis - 15 + 1;
      else if (cikis <= 14 && !parca) gun = cikis;
    }
    if (giris > 0) {
      if (giris > 14 && parca) gun -= giris - 15;
      else if (giris <= 14 && !parca) gun -= giris - 1;
    }
  } else {
    const int onceki = g.AktifAy == 1 ? 31 : ayinGunu(g.Yil, g.AktifAy - 1);
    gun = onceki;
    if (cikis > 0) gun = cikis > 14 ? cikis - 15 + 1 : onceki - 14 + cikis;
    if (giris > 0) gun = giris > 14 ? gun - (giris - 15) : gun - onceki + 15 - giris;
  }
  // The days in service count at most SGK's 30 days of a month, a 31-day window too.
  gun = std::min(gun, kEnFazlaPrimGunu);
  if (gun < s.PrimGunu) s.PrimGunu = gun;
  if (s.PrimGunu < gun) s.EksikGun = gun - s.PrimGunu;
  // A full February is 30 days.
  const QDate bas = metinTarih(g.Donem.Baslangic);
  const bool subat = g.Mod != 1 ? g.AktifAy == 2 : bas.isValid() && bas.month() == 2;
  if (subat && s.EksikGun == 0) {
    const int subatGunu = ayinGunu(g.Mod != 1 ? g.Yil : bas.year(), 2);
    if (s.PrimGunu >= subatGunu && g.Matrah >= Yuvarla(g.TabanBirGun * kEnFazlaPrimGunu))
      s.PrimGunu = kEnFazlaPrimGunu;
  }
  // The month that holds February's days completes them.
  if (g.AktifAy == (g.Mod == 1 ? 3 : 2)) {
    if (s.PrimGunu == 28) s.EksikGun = 2;
    else if (s.PrimGunu == 29) s.EksikGun = 1;
  }
  OtuzGunleSinirla(s.PrimGunu, s.EksikGun);
  s.CalismaGunu = s.PrimGunu;
  return s;
}

int SgkPrimGunuBul(const Hesaplama::Rakamlar& sb, int tur, int saat, const Para& ucret) {
  // The whole days the pay makes at the daily floor (fractions dropped).
  const qint64 taban = sb.Sb_SSK_Taban_BirGun().tenThousandths();
  const std::optional<int> ucretGunu =
      taban > 0 ? std::optional<int>(int(std::max<qint64>(0, ucret.tenThousandths()) / taban)) : std::nullopt;
  int gun = 0;
  if (tur == 9) {
    gun = yukariGun(saat, sb.Sb_KismiZamanliSaatSiniri());
  } else if (sb.Sb_SSKEskiHesaplama()) {
    gun = yukariGun(saat, tur == 5 || tur == 6 ? sb.Sb_SSK_Sozlesmeli_Gun_Saat_Siniri() : sb.Sb_SSK_Gun_Saat_Siniri());
  } else {
    gun = ucretGunu.value_or(0);
  }
  // No base is declared under its days at the daily floor (5510 art. 82): where the hours make
  // more days than the pay covers, the days follow the pay, as SGK counts the days of staff paid
  // by the lesson (5510 art. 80/1-j: the pay over the daily floor, fractions dropped).
  if (ucretGunu) gun = std::min(gun, *ucretGunu);
  return std::min(gun, kEnFazlaPrimGunu);
}

void SgkPrimleriniHesapla(const Hesaplama::Rakamlar& sb, const SgkGirdisi& g, EkDersSonucu& r) {
  r.SGK_Matrahi = g.Ucret;
  CalismaGunuGirdisi c;
  c.Mod = g.Donem.Donem15_14 ? 1 : 0;
  c.Giris = donemdeyse(g.GirisTarihi, g.Donem);
  c.Cikis = donemdeyse(g.CikisTarihi, g.Donem);
  c.AktifAy = g.AktifAy;
  c.Yil = g.Yil;
  c.SonucAyi = g.SonucAyi;
  c.HesaplamaAyriAyri = g.HesaplamaAyriAyri;
  c.Donem = g.Donem;
  c.PrimGunu = SgkPrimGunuBul(sb, g.PersonelTuru, g.Saat, g.Ucret);
  c.Matrah = r.SGK_Matrahi;
  c.TabanBirGun = sb.Sb_SSK_Taban_BirGun();
  const CalismaGunu gun = CalismaGunuHesapla(c);

  const Para tavan = Yuvarla(sb.Sb_SSK_Tavan_BirGun() * gun.PrimGunu);
  if (tavan > Para() && r.SGK_Matrahi > tavan) r.SGK_Matrahi = tavan;
  const Para& B = r.SGK_Matrahi;
  const auto pay = [&B](double oran) { return Yuvarla(Para::fromDoubleBankers(oran * B.toDouble() / 100)); };

  r.SGK_YaslilikPrimiDevlet = r.SGK_SaglikPrimiDevlet = r.SGK_KisaVadeliDevlet = Para();
  r.SGK_YaslilikPrimiKisi = r.SGK_SaglikPrimiKisi = r.SGK_IssizlikDevlet = r.SGK_IssizlikKisi = Para();
  if (g.PersonelTuru == 3 || g.PersonelTuru == 6) {
    // Retired staff: the support premium and the short-term premium.
    r.SGK_YaslilikPrimiDevlet = pay(sb.Sb_Emekli_SSK_Dev().toDouble());
    r.SGK_KisaVadeliDevlet = pay(double(sb.Sb_SGKKisaVadeliDevletEmekli()));
    r.SGK_YaslilikPrimiKisi = pay(sb.Sb_Emekli_SSK_Per().toDouble());
  } else {
    const double saglikDev = g.VazifeHarpMalulu ? 0 : double(sb.Sb_SGKSaglikPrimiDevlet());
    const double saglikKisi = g.VazifeHarpMalulu ? 0 : double(sb.Sb_SGKSaglikPrimiKisi());
    Hesaplama::SgkPaylariniBol(B, {r.SGK_YaslilikPrimiKisi, double(sb.Sb_SGKYaslilikPrimiKisi())},
                               {{r.SGK_SaglikPrimiKisi, saglikKisi}});
    Hesaplama::SgkPaylariniBol(B, {r.SGK_YaslilikPrimiDevlet, double(sb.Sb_SGKYaslilikPrimiDevlet())},
                               {{r.SGK_SaglikPrimiDevlet, saglikDev},
                                {r.SGK_KisaVadeliDevlet, double(sb.Sb_SGKKisaVadeliDevlet())}});
    if (g.IssizlikKesilsin && !Hesaplama::IssizlikPrimsizTur(g.PersonelTuru)) {
      r.SGK_IssizlikDevlet = pay(sb.Sb_Issizlik_Dev().toDouble());
      r.SGK_IssizlikKisi = pay(sb.Sb_Issizlik_Per().toDouble());
    }
  }
  r.SGK_Gunu = gun.PrimGunu;
  r.SGK_EksikGun = gun.EksikGun;
  r.SGK_EksikGunNedeni = gun.EksikGun > 0 ? g.EksikGunNedeni : QString();
  r.SGK_IstirahatSuresindeCalismadi.clear();
}

}  // namespace Module_EkDers
