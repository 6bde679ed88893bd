#include "promotions/TerfiHesabi.h"

#include "engine/OdemeRakamlari.h"

#include <QHash>
#include <algorithm>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/KesintiOrtak.h"
#include "engine/KumulatifMatrah.h"
#include "engine/SigortaKapsami.h"
#include "engine/SendikaBes.h"
#include "platform/db/UnitOfWork.h"
#include "promotions/TerfiAylari.h"
#include "promotions/TerfiFarki.h"
#include "promotions/TerfiKatsayilari.h"
#include "common/NumaraKusagi.h"

namespace Terfi {

namespace {

const QString kHesapRutini = QStringLiteral("frmTerfi:CmdHesaplat_Click");

QString ayMetni(int yilAy) { return QStringLiteral("%1 %2").arg(Module_Ortak::AyAdiGetir(yilAy % 100)).arg(yilAy / 100); }

QStringList katsayisizUyarisi(const QSet<int>& aylar) {
  if (aylar.isEmpty()) return {};
  QList<int> l(aylar.begin(), aylar.end());
  std::sort(l.begin(), l.end());
  QStringList adlar;
  for (int a : l) adlar << ayMetni(a);
  return {QStringLiteral("Terfi katsayısı girilmemiş aylar: %1. Bu ayların maaş katsayısına bağlı farkları sıfır "
                         "hesaplandı; katsayıları \"Terfi Katsayıları\" ekranından girip yeniden hesaplayınız.")
              .arg(adlar.join(QStringLiteral(", ")))};
}

}  // namespace

TerfiAyi HesabaHazirla(const Donem& donem) {
  TerfiAyi ay = TerfiAyi::yukle(donem);
  const QString adi = Module_Ortak::AyAdiGetir(donem.Ay);
  // The month's constants and brackets are those of the gate of every payment, which refuses a
  // month without them and judges each figure as it is read. The coefficients the promotion
  // coefficients are refreshed from and the stamp rate every difference is taxed by are read here,
  // so a month that cannot give them (empty, another half-year's, 0) is refused before anyone.
  try {
    const Hesaplama::OdemeRakamlari r = Hesaplama::AyinRakamlari(donem, donem.Ay, QStringLiteral("terfi hesabı"));
    r->Sb_Maas_Katsayisi();
    r->Sb_Gucluk_Katsayisi();
    r->Sb_Damga_Vergisi_Orani();
    ay.SabitVar = true;
    ay.Sabit = r.sabit();
    ay.Vergi = r.dilimler();
    ay.OnayliKatsayiNotu = r.onayNotu();
    ay.YilinAylari = Hesaplama::YilinRakamlariniOku(Hesaplama::RakamKaynagi::donemin(donem), r.sabit().is());
  } catch (const IsHatasi& e) {
    throw IsHatasi(e.mesaj(), kHesapRutini);
  }
  if (ay.Vergi.Dilimler.size() > 5)
    throw IsHatasi(QStringLiteral("%1 ayında %2 gelir vergisi dilimi tanımlı; terfi farkları en çok beş dilim "
                                  "tutabilir. Terfi hesabı yapılamaz.")
                       .arg(adi)
                       .arg(ay.Vergi.Dilimler.size()),
                   kHesapRutini);
  return ay;
}

YilAy MaasinOdedigiAy(const TerfiAyi& ay, const Donem& donem) {
  return YilAy{donem.yil(), ay.Ay <= 12 ? ay.Ay : 12};
}

bool MaasinUyguladigiSatir(const TerfiDurumu& d, int satir) { return satir == (d.FarkliTerfiVar ? 1 : 0); }

int TerfiHesabiKaydet(const TerfiAyi& ay, const Donem& donem, const TerfiDurumu& d, int satir,
                      const QList<TerfiSonucu>& sonuclar, const QList<YilAy>& aylar, int& sira, SonucYazici& yazici,
                      KisiSonucu& kisi) {
  // The salary pays its own month at the values of the plan's main promotion: only that month of
  // that line is left to it; every other month of every line is a difference to store.
  const bool maasSatiri = d.MaastaHesapla && MaasinUyguladigiSatir(d, satir);
  const YilAy maasAyi = MaasinOdedigiAy(ay, donem);
  const qsizetype n = std::min(sonuclar.size(), aylar.size());
  const QString& tur = d.Tur;
  const bool th = tur == QLatin1String("T") || tur == QLatin1String("H");
  const bool emekli = th || tur == QLatin1String("E");
  const bool kidem = tur == QLatin1String("K") || tur == QLatin1String("H");
  const Degerler& e = d.Eski;
  const Degerler& y = d.Yeni;
  int yazilan = 0;
  for (qsizetype i = 0; i < n; ++i) {
    if (maasSatiri && aylar[i] == maasAyi) {
      // The month the salary pays: its first-month increase and deduction (nonzero only when it is
      // this line's first month) go to the salary, and only from here; a month of any other line
      // keeps its own in its stored row.
      kisi.artis1 = sonuclar[i].Per_Artis_100_1.toDouble();
      kisi.artis2 = sonuclar[i].Per_Artis_100_2;
      continue;
    }
    TerfiSonucu r = sonuclar[i];
    r.Per_TerfiSira = ++sira;
    r.Per_Sira_No = d.PerNo;
    r.Per_Ay = ay.Ay;
    r.Per_Yil = donem.CalismaYili.trimmed();
    r.Per_TerfiiKodu = tur;
    r.per_eski_unvan = e.Unvan;
    r.per_yeni_unvan = y.Unvan;
    if (th) {
      r.Per_Eski_Derecesi = e.Derece;
      r.Per_Eski_Kademesi = e.Kademe;
      r.Per_Yeni_Derecesi = y.Derece;
      r.Per_Yeni_Kademesi = y.Kademe;
      r.Per_Eski_Gostergesi = e.Gosterge;
      r.Per_Eski_EkGostergesi = e.EkGosterge;
      r.Per_Yeni_Gostergesi = y.Gosterge;
      r.Per_Yeni_EkGostergesi = y.EkGosterge;
      r.Per_Fiili_Gost_Farki = y.Gosterge - e.Gosterge;
      r.Per_Fiili_EkGost_Farki = y.EkGosterge - e.EkGosterge;
    }
    if (emekli) {
      r.Per_Eski_Emekli_Derecesi = e.EmekliDerece;
      r.Per_Eski_Emekli_Kademesi = e.EmekliKademe;
      r.Per_Yeni_Emekli_Derecesi = y.EmekliDerece;
      r.Per_Yeni_Emekli_Kademesi = y.EmekliKademe;
      r.Per_EskiEmekliGosterge = e.EmekliGosterge;
      r.Per_EskiEmekliEkGosterge = e.EmekliEkGosterge;
      r.Per_YeniEmekliGosterge = y.EmekliGosterge;
      r.Per_YeniEmekliEkGosterge = y.EmekliEkGosterge;
      r.Per_Emekli_Gost_Farki = y.EmekliGosterge - e.EmekliGosterge;
      r.Per_Emekli_EkGost_Farki = y.EmekliEkGosterge - e.EmekliEkGosterge;
    }
    if (kidem) {
      r.Per_Eski_Kidem_Yili = e.KidemYili;
      r.Per_Yeni_Kidem_Yili = y.KidemYili;
      r.Per_Kidem_Yili_Farki = y.KidemYili - e.KidemYili;
    }
    const YilAy m = aylar[i];
    r.Per_Terfii_Tarihi = QDate(m.Yil, m.Ay, 15);
    r.per_eski_makam_gosterge = e.Makam;
    r.per_yeni_makam_gosterge = y.Makam;
    r.Per_Hesaplanan_Ay = m.Ay;
    r.Per_Hesaplanan_AyAdi = Module_Ortak::AyAdiGetir(m.Ay);
    r.Per_Hesaplanan_Yil = m.Yil;
    r.Per_Bordro_Tarihi = QDate(m.Yil, m.Ay, 15);
    r.Per_KacinciTerfi = satir;
    yazici.ekle(r);
    ++yazilan;
  }
  TerfiIsaretleri isaret;
  isaret.TerfiOldu = true;
  isaret.MaastaYapildi = d.MaastaHesapla;
  isaret.SonTerfiTuru = d.Son.Tur;
  isaret.SonFiiliDerece = d.Son.FiiliDerece;
  isaret.SonFiiliKademe = d.Son.FiiliKademe;
  isaret.SonEmekliDerece = d.Son.EmekliDerece;
  isaret.SonEmekliKademe = d.Son.EmekliKademe;
  isaret.SonKidemYili = d.Son.KidemYili;
  IsaretleriYaz(donem.BordroDb, d.PerNo, ay.Ay, isaret);
  return yazilan;
}

int OdemeTakvimAyi(const TerfiAyi& ay, const mvx::db::Database& db) {
  if (ay.Ay <= 12) return ay.Ay;
  const int esas = int(MGenel::NullToCurrency(
                           db.lookup(QStringLiteral("SELECT Sb_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Fark_Ay = ? "
                                                    "ORDER BY Sb_Kacinci, rowid LIMIT 1"),
                                     {ay.Ay - 12}))
                           .toLongBankers());
  return esas >= 1 && esas <= 12 ? esas : 12;
}

KisiAyDurumu KisininAyDurumu(const TerfiAyi& ay, const Donem& donem, const TerfiDurumu& d) {
  KisiAyDurumu durum;
  const mvx::db::Database& db = donem.BordroDb;
  const int takvimAyi = OdemeTakvimAyi(ay, db);
  if (Hesaplama::IstisnaKurallari(donem)) {
    // What the month's other results of the person took of the exemption (his promotion rows of
    // the month are gone by now: the run replaces them).
    const Hesaplama::DigerKesintiler diger = Hesaplama::DigerHesapKesintileriniBul(
        db, d.PerNo, ay.Ay, takvimAyi, donem.yil(), !ay.Sabit.Sb_SSKAylikHesapla());
    const Para asgari = ay.Sabit.Sb_SGKAsgariUcret();
    durum.Istisna = Hesaplama::AyinIstisnaKalani(
        ay.Vergi, asgari,
        Hesaplama::AsgariUcretOncekiMatrahi(ay.YilinAylari, takvimAyi, asgari),
        diger.AsgariIstisna, diger.AsgariIstisnaVergisi);
  }
  if (d.Kisi.Sonrasi2008)
    for (int m = 1; m <= 12; ++m)
      if (const Hesaplama::AyTabani t = Hesaplama::AyTabaniBul(db, d.PerNo, donem.yil(), m, ay.Ay, -1, QStringLiteral("terfi hesabı"));
          t.Taban > Para())
        durum.Tabanlar.insert(donem.yil() * 100 + m, t);
  return durum;
}

KisiSonucu KisiTerfisiniHesapla(const TerfiAyi& ay, const Donem& donem, const Hesaplama::TerfiHesaplayici::Istek& istek,
                                SonucYazici& yazici) {
  KisiSonucu k;
  const mvx::db::Database& db = donem.BordroDb;
  std::optional<TerfiDurumu> d = PersonelTerfiYukle(ay, db, istek.KisiNo, istek.AdSoyad);
  if (!d) return k;
  k.personelVar = true;
  // A civil servant whose record says two laws has no promotion computed under either.
  Hesaplama::SigortaKapsaminiDenetle(istek.KisiNo, d->Kisi.PersonelTuru, d->Kisi.Sonrasi2008, d->Kisi.IlkGiris,
                                     kHesapRutini);
  TerfiSonuclariniSil(db, istek.KisiNo, donem.CalismaYili.trimmed(), ay.Ay);
  // The lines as the plan panel shows them once the person is loaded.
  std::array<TerfiSatiri, kSonSatir + 1> satirlar;
  for (int n = 0; n <= kSonSatir; ++n) satirlar[size_t(n)] = SatirDegerleri(*d, n);
  FarkSecenekleri s;
  s.IlkAyArtisVar = istek.IlkAyArtisVar;
  s.BesSirketi = istek.BesSirketi;
  s.BesOrani = istek.BesOrani;
  // The person's income-tax base of the year before the month; the month's constants are loaded
  // and the result table carries the kind (its rows are written with it).
  Hesaplama::MatrahSecenekleri matrah;
  matrah.Sgk15_14 = !ay.Sabit.Sb_SSKAylikHesapla();
  matrah.TerfiKoduVar = true;
  Para kumulatif = Hesaplama::KumulatifMatrahBul(db, istek.KisiNo, ay.Ay, false, matrah).Matrah;
  KisiAyDurumu durum = KisininAyDurumu(ay, donem, *d);
  QList<int> hatlar;
  if (d->FarkliTerfiVar)
    for (int n = 1; n <= kSonSatir; ++n) hatlar << n;
  else
    hatlar << 0;
  int sira = 0;
  for (int n : hatlar) {
    const TerfiSatiri& satir = satirlar[size_t(n)];
    if (!TerfiSatiriOku(ay, *d, satir)) continue;
    std::optional<TerfiSatiri> sonraki;
    if (n >= 1 && n < kSonSatir) sonraki = satirlar[size_t(n + 1)];
    const std::optional<TerfiAylari> aylar = TerfiAylariniBelirle(ay, *d, satir, sonraki, d->BitisVar);
    if (!aylar) continue;
    ++k.uygulananSatir;
    const QList<TerfiSonucu> sonuclar = TerfiFarkiHesapla(ay, *d, *aylar, s, kumulatif, durum);
    QList<YilAy> donemler;
    for (const OdenecekAy& o : aylar->Aylar) {
      donemler << o.Donem;
      if (!o.KatsayiVar) k.katsayisizAylar.insert(o.Donem.sayi());
    }
    k.yazilanSatir += TerfiHesabiKaydet(ay, donem, *d, n, sonuclar, donemler, sira, yazici, k);
    YeniDegerleriEskiyeAktar(*d);
  }
  k.son = d->Son;
  return k;
}

QString HesapRaporu::metin(const QString& devam) const {
  QStringList l;
  if (durduruldu) l << QStringLiteral("Terfi hesabı durduruldu; %1 personelin hesabı kaydedildi.").arg(hesaplanan);
  l << uyarilar;
  if (!gecilenler.isEmpty()) {
    QStringList g{QStringLiteral("Aşağıdaki işaretli personelin numarası liste ekrana getirildikten sonra değişti; "
                                 "terfi hesapları yapılmadı, hiçbir kayda dokunulmadı. %1:")
                      .arg(devam)};
    for (const QString& m : gecilenler) g << QStringLiteral("  ") + m;
    l << g.join(u'\n');
  }
  if (!hatalar.isEmpty())
    l << QStringLiteral("Aşağıdaki personelin terfi hesabı yapılamadı; kayıtları olduğu gibi bırakıldı:\n%1")
             .arg(hatalar.join(u'\n'));
  return l.join(QStringLiteral("\n\n"));
}

HesapKisisi HesapKisisiOku(const Donem& donem, qint32 no, const QString& ad) {
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_BES_Sirketi, Per_BireyselEmeklilikOrani FROM Personel_Genel WHERE Per_Sira_No = ? "
                     "AND Per_Ay = ?"),
      {no, donem.Ay});
  const bool var = c.next();
  return HesapKisisi{no, ad, var ? int(MGenel::NullToCurrency(c.value(0)).toLongBankers()) : 0,
                     var ? MGenel::NullToCurrency(c.value(1)) : Para()};
}

HesapRaporu CmdHesaplat(const Donem& donem, const HesapIstegi& istek, mvx::liste::ListeIlerleme& ilerleme) {
  HesapRaporu rapor;
  // A month the gate refuses is refused before the promotion coefficients are refreshed from it.
  HesabaHazirla(donem);
  KatsayilariYenile(donem);
  const TerfiAyi ay = HesabaHazirla(donem);
  const mvx::db::Database& db = donem.BordroDb;
  SonucYazici yazici(db);
  QSet<int> katsayisiz;
  mvx::db::UnitOfWork is(db);
  // The ticked persons as listed, sorted inside the run's unit of work (so no other copy moves a
  // number between the check and the write): those who still hold their numbers are calculated,
  // under their names as stored; the others are passed over, nothing of whoever holds their
  // numbers now touched, and named.
  QList<HesapKisisi> kisiler;
  if (istek.yukleme) {
    const Numaralama::Yukleme simdiki = Numaralama::AyYukle(db, donem.Ay);
    QList<qint32> nolar;
    nolar.reserve(istek.kisiler.size());
    for (const HesapKisisi& k : istek.kisiler) nolar << k.no;
    const Numaralama::Secilenler secilen =
        Numaralama::ListeDenetle(db, *istek.yukleme, nolar, simdiki, donem.Ay, kHesapRutini);
    rapor.gecilenler = secilen.gecilenMetinleri();
    const QSet<qint32> calisacaklar(secilen.numaralar.begin(), secilen.numaralar.end());
    QHash<qint32, QString> saklananAdlar;
    saklananAdlar.reserve(simdiki.kisiler.size());
    for (const Cakisma::Kisi& k : simdiki.kisiler) saklananAdlar.insert(k.siraNo, k.adSoyad());
    for (HesapKisisi k : istek.kisiler) {
      if (!calisacaklar.contains(k.no)) continue;
      if (const QString ad = saklananAdlar.value(k.no); !ad.isEmpty()) k.ad = ad;
      kisiler << k;
    }
  } else {
    kisiler = istek.kisiler;
  }
  // From here the run writes its checked persons' promotion results inside its unit of work.
  const Numaralama::YazmaTuru sonucYazimi(db, Numaralama::Birim::HesapSonucu);
  const int toplam = int(kisiler.size());
  int sira = 0;
  for (const HesapKisisi& kisi : kisiler) {
    if (ilerleme.iptalIstendi()) {
      rapor.durduruldu = true;
      break;
    }
    ++sira;
    ilerleme.kisi(mvx::liste::ListeIlerleme::metin(toplam, sira, QString::number(kisi.no), kisi.ad),
                  double(sira) / toplam);
    Hesaplama::TerfiHesaplayici::Istek k;
    k.KisiNo = kisi.no;
    k.AdSoyad = kisi.ad;
    k.Ay = donem.Ay;
    k.BesSirketi = kisi.besSirketi;
    k.BesOrani = kisi.besOrani;
    k.IlkAyArtisVar = istek.ilkAyArtisVar;
    try {
      mvx::db::UnitOfWork kisiIs(db);
      const KisiSonucu s = KisiTerfisiniHesapla(ay, donem, k, yazici);
      kisiIs.commit();
      if (!s.personelVar) {
        rapor.hatalar << QStringLiteral("%1 - %2: bu ay için personel kaydı yok; hesaplanmadı.").arg(kisi.no).arg(kisi.ad);
        continue;
      }
      ++rapor.hesaplanan;
      if (s.uygulananSatir > 0) ++rapor.terfiEden;
      katsayisiz.unite(s.katsayisizAylar);
    } catch (const std::exception& e) {
      // A figure of the month refused where it was read: nobody can be paid by it. The run's unit
      // of work is left uncommitted, so what it wrote is undone, and the month is refused whole.
      if (Hesaplama::RakamReddiMi(e)) throw IsHatasi(static_cast<const IsHatasi&>(e).mesaj(), kHesapRutini);
      rapor.hatalar << QStringLiteral("%1 - %2: %3").arg(kisi.no).arg(kisi.ad, HataMetni(e));
    }
  }
  is.commit();
  ilerleme.kisi(QString(), 0);
  rapor.uyarilar = katsayisizUyarisi(katsayisiz);
  if (!ay.OnayliKatsayiNotu.isEmpty()) rapor.uyarilar << ay.OnayliKatsayiNotu;
  return rapor;
}

// ---- the salary engine's calculator ----

struct TerfiHesaplayicisi::Ayi {
  QString anahtar;
  std::optional<TerfiAyi> ay;
  std::unique_ptr<SonucYazici> yazici;
};

TerfiHesaplayicisi::TerfiHesaplayicisi() : ayi_(std::make_unique<Ayi>()) {}
TerfiHesaplayicisi::~TerfiHesaplayicisi() = default;

Hesaplama::TerfiHesaplayici::Sonuc TerfiHesaplayicisi::TerfiFarkiHesapla(const Donem& donem, const Istek& istek) {
  const QString anahtar = QStringLiteral("%1|%2|%3|%4")
                              .arg(donem.BordroDb.connectionName(), donem.BordroDb.filePath())
                              .arg(donem.Ay)
                              .arg(donem.CalismaYili);
  if (ayi_->anahtar != anahtar || !ayi_->ay) {
    ayi_->ay.reset();
    ayi_->yazici.reset();
    KatsayilariYenile(donem);
    ayi_->ay = HesabaHazirla(donem);
    ayi_->yazici = std::make_unique<SonucYazici>(donem.BordroDb);
    ayi_->anahtar = anahtar;
  }
  mvx::db::UnitOfWork is(donem.BordroDb);
  const KisiSonucu k = KisiTerfisiniHesapla(*ayi_->ay, donem, istek, *ayi_->yazici);
  is.commit();
  Sonuc s;
  s.TerfiArtisTutari = k.artis1;
  s.TerfiArtisKesintisi = k.artis2;
  s.YazilanSatir = k.yazilanSatir;
  s.Son = k.son;
  s.Uyarilar = katsayisizUyarisi(k.katsayisizAylar);
  if (!k.personelVar)
    s.Uyarilar << QStringLiteral("%1 numaralı personelin bu ay için personel kaydı yok; terfi hesabı yapılmadı.")
                      .arg(istek.KisiNo);
  return s;
}

}  // namespace Terfi
