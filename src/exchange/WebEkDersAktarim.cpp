#include "exchange/WebEkDersAktarim.h"

#include "common/KurumKimligi.h"
#include "common/ArkaPlanIsi.h"
#include "common/DonemKancalari.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/SemaNesneleri.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/Hesaplama.h"
#include "extralessons/EkDersAyHesabi.h"
#include "extralessons/EkDersHesabi.h"
#include "extralessons/EkDersSaatKurali.h"
#include "extralessons/EkDersTanimlari.h"
#include "extralessons/KurumVeritabani.h"
#include "platform/text/CheckedNumber.h"
#include "platform/db/TextPool.h"
#include "platform/db/UnitOfWork.h"
#include "runs/FarkDonemleri.h"
#include "common/NumaraKusagi.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <map>
#include <set>
#include <tuple>

namespace WebBordro {

bool SigortaPenceresi::ayUygun(int ay) const {
  return baslangic.mid(4, 2).toInt() == ay || bitis.mid(4, 2).toInt() == ay;
}

SigortaPenceresi SigortaPenceresiBul(int yil, int ay, bool onbesOndort, int esasAy) {
  SigortaPenceresi p;
  p.onbesOndort = onbesOndort;
  const auto iki = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  const QString y = QString::number(yil);
  if (onbesOndort) {
    const int m = ay > 12 ? esasAy : ay;
    p.baslangic = m <= 1 ? QString::number(yil - 1) + QStringLiteral("1215") : y + iki(m - 1) + QStringLiteral("15");
    p.bitis = y + iki(std::max(m, 1)) + QStringLiteral("14");
  } else {
    p.baslangic = y + iki(ay) + QStringLiteral("01");
    p.bitis = y + iki(ay) + iki(ay > 12 ? 30 : MGenel::AyinGunSayisi(ay, yil));
  }
  return p;
}

QString EkDersAktarimRaporu::haftalikSinirSorusu() const {
  return Module_EkDers::HaftalikSinirSorusu(haftalikSinirGunu, haftalikSiniriAsanlar);
}

QString EkDersAktarimRaporu::mesaj() const {
  if (!red.isEmpty()) return red;
  if (!haftalikSiniriAsanlar.isEmpty())
    return QStringLiteral("Haftada %1 saati aşan ek ders saatleri onaylanmadı. Hiçbir kuruma aktarım yapılmadı.\n\n")
               .arg(Module_EkDers::kHaftalikSaatSiniri) +
           haftalikSiniriAsanlar.join(u'\n');
  QStringList satirlar;
  for (const Kurum& k : kurumlar) {
    if (!k.hata.isEmpty()) satirlar << QStringLiteral("%1-%2: HATA, %3").arg(k.no).arg(k.ad, k.hata);
    else if (k.stagedYok) satirlar << QStringLiteral("%1-%2: kontrol dosyasında ek dersi yok").arg(k.no).arg(k.ad);
    if (k.atlananGun > 0)
      satirlar << QStringLiteral("%1-%2: tarihi geçersiz %3 günlük kayıt aktarılmadı").arg(k.no).arg(k.ad).arg(k.atlananGun);
    for (const QString& h : k.hesaplanamayanlar) satirlar << QStringLiteral("%1-%2: hesaplanamadı, %3").arg(k.no).arg(k.ad, h);
  }
  QString m = durduruldu ? QStringLiteral("Aktarım durduruldu !") : QStringLiteral("Aktarım tamamlanmıştır !");
  if (!satirlar.isEmpty()) m += QStringLiteral("\n\n") + satirlar.join(u'\n');
  return m;
}

QString HaftalikOnayAnahtari(int kurumNo, const QString& kisi) { return QStringLiteral("%1/%2").arg(kurumNo).arg(kisi); }

namespace {

// An institution's period on a connection of the calling thread.
const QString kKurumRutini = QStringLiteral("frmwebBordroEkDersImport:EkDersAktar");

// The payroll database of a listed institution, after the door's check that it is still at its
// number (a refusal names where it is now).
const QString& yerindekiYol(const Donem& secili, const KurumListesiGirdisi& k) {
  Numaralama::KurumYerinde(secili.SabitDb, {k.no, k.ad, k.kimlik}, kKurumRutini);
  return k.bordroYolu;
}

// A listed institution's period on its payroll database: opened only while the institution is
// still at its number and the file is its own.
struct KurumBaglantisi {
  Donem d;
  mvx::db::ScopedDatabase db;
  KurumBaglantisi(const Donem& secili, const KurumListesiGirdisi& k, mvx::db::OpenMode kip)
      : db(mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("webekders_kurum")), yerindekiYol(secili, k),
           kip) {
    Numaralama::KurumDosyasiDenetle(db.db(), secili.SabitDb, {k.no, k.ad, k.kimlik}, kKurumRutini);
    d = secili;
    d.KurumNo = k.no;
    d.KurumAdi = k.ad;
    d.BordroDb = db.db();
    d.GorevGrubu = QString::number(genelmodule::KurumGorevGrubu(secili.SabitDb, k.no));
    Kabuk::DonemNesneleriniYukle(d, DonemOlayi::KurumSecildi);
  }
};

struct Gun {
  int gun, ay, yil, webKodu;
  qint64 saat;
  QString tc;
};

QString saatYazisi(double d) { return QString::number(d, 'g', 15).replace(u'.', u','); }

QString tarihYazisi(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// A staged hours value that a day can hold: a whole number from 0 to the hours of a day.
bool gunSaatiGecerli(double d) {
  return std::isfinite(d) && d >= 0 && d <= Module_EkDers::kBirGununSaati && d == std::floor(d);
}

// A column as a whole number, without a QVariant for a whole number (also one kept as a floating
// number).
int tamSayi(const mvx::db::Cursor& c, int i) {
  using K = mvx::db::Cursor::Number::Kind;
  const mvx::db::Cursor::Number n = c.number(i);
  constexpr int enAz = std::numeric_limits<int>::min(), enFazla = std::numeric_limits<int>::max();
  if (n.kind == K::Integer && n.integer >= enAz && n.integer <= enFazla) return int(n.integer);
  if (n.kind == K::Real && n.real >= enAz && n.real <= enFazla && n.real == std::floor(n.real)) return int(n.real);
  // A text holding a whole number reads as it; anything else (a fraction, a number beyond int) is 0,
  // never rounded or narrowed into another day, month or code.
  const mvx::text::WholeNumber w = mvx::text::wholeNumber(c.value(i), enAz, enFazla);
  return w.ok() ? w.toInt() : 0;
}

// A staged hours value: the number, or why it is none (a Null, a text, a blob), named as stored.
struct SaatDegeri {
  std::optional<double> saat;
  QString red;
};
SaatDegeri saatDegeri(const mvx::db::Cursor& c, int i) {
  const mvx::db::Cursor::Number n = c.number(i);
  switch (n.kind) {
    case mvx::db::Cursor::Number::Kind::Null: return {std::nullopt, QStringLiteral("saat boş")};
    case mvx::db::Cursor::Number::Kind::Bool:
    case mvx::db::Cursor::Number::Kind::Integer: return {double(n.integer), {}};
    case mvx::db::Cursor::Number::Kind::Real: return {n.real, {}};
    default: break;
  }
  if (const std::optional<QString> metin = c.text(i)) {
    const Module_EkDers::SaatMetni m = Module_EkDers::SaatMetniOku(*metin);
    if (m.saat) return {double(*m.saat), {}};
    return {std::nullopt, QStringLiteral("\"%1\" %2").arg(*metin, m.red)};
  }
  return {std::nullopt, QStringLiteral("saat sayı değil (ikili veri)")};
}

// A ticked institution's staged day rows by the person's number (rows whose number is a whole
// number only, as a read of one person's rows finds them).
using KisiGunleri = QHash<int, std::vector<Gun>>;

// The refusals of the check, each named by institution, identity number and day.
struct GunDenetimi {
  QStringList gecersiz;   // hours a day cannot hold
  QStringList donemDisi;  // days outside the month's extra-lesson period
  // Persons whose hours of the period go beyond the weekly bound: the key of the officer's yes
  // (HaftalikOnayAnahtari), the line naming him, his hours as judged.
  struct HaftalikAsan {
    QString anahtar;
    QString satir;
    Module_EkDers::SaatYargisi yargi;
  };
  std::vector<HaftalikAsan> haftalikAsan;
  std::optional<int> haftalikGun;  // the days of the periods checked; 0 when they differ
  bool bos() const { return gecersiz.isEmpty() && donemDisi.isEmpty(); }
};

// One read of the staged day rows of the ticked institutions: each institution's rows by person,
// for the transfer, and the check of what the transfer writes. `donemler` is each institution's
// extra-lesson period (std::nullopt: the month has none, or the institution has no staged totals,
// and nothing of it is written). Refused are a row whose hours are no number or no whole number
// from 0 to a day's hours, a row of a matched kind with hours on a day outside the period, and a
// person's hours of one day over all kinds (as they are written: the rows of the person the
// transfer writes them under, whatever identity number a row carries) over a day's hours. The
// check stays empty when every row can be written; the rows are then what the transfer writes.
std::vector<KisiGunleri> gunleriOku(const mvx::db::Database& staging, const QList<KurumListesiGirdisi>& kurumlar,
                                    const std::vector<std::optional<Module_EkDers::DonemSatiri>>& donemler,
                                    const QHash<int, int>& yerelKod, GunDenetimi& denetim) {
  std::vector<KisiGunleri> tum;
  tum.reserve(std::size_t(kurumlar.size()));
  mvx::db::TextPool tcler;
  for (qsizetype kurumSirasi = 0; kurumSirasi < kurumlar.size(); ++kurumSirasi) {
    const KurumListesiGirdisi& k = kurumlar[kurumSirasi];
    const std::optional<Module_EkDers::DonemSatiri>& donem = donemler[std::size_t(kurumSirasi)];
    KisiGunleri& gunleri = tum.emplace_back();
    const auto kim = [&k](const QString& tc, int gun, int ay, int yil) {
      const QString gunYazisi =
          QStringLiteral("%1.%2.%3").arg(gun, 2, 10, QLatin1Char('0')).arg(ay, 2, 10, QLatin1Char('0')).arg(yil);
      return QStringLiteral("%1-%2, T.C. Kimlik No %3, %4").arg(k.no).arg(k.ad, tc, gunYazisi);
    };
    // The person each staged number is written as: the identity number of his first total (the
    // transfer finds the payroll person by it); a number without a total is written as no one,
    // and is kept apart by its number.
    QHash<qint64, QString> kisiKimlikleri;
    for (auto c = staging.query(QStringLiteral("SELECT Per_Sira_No, TCKimlikNo FROM PuantajToplam WHERE Kurum_No = ? "
                                               "ORDER BY Per_Sira_No"),
                                {k.no});
         c.next();) {
      const qint64 no = c.value(0).toInt();
      if (!kisiKimlikleri.contains(no)) kisiKimlikleri.insert(no, c.value(1).toString().trimmed());
    }
    // A day's hours summed by the person and the day; the persons by a small number, the keys
    // sorted as plain numbers.
    struct Anahtar {
      int kisi;
      qint64 gun;  // the day's number
      qint64 saat;
      auto sira() const { return std::tie(kisi, gun); }
    };
    std::vector<Anahtar> saatler;
    QHash<int, qint64> yazilan;  // the hours of the period written per person
    QStringList kisiAdlari;  // the identity number a person is named by
    QStringList kisiAnahtarlari;  // what tells him apart: his identity number, or "#<staged number>"
    QHash<QString, int> kisiSirasi;
    int sonKisi = -1;
    qint64 sonKisiNo = 0;
    std::vector<Gun>* sonGunler = nullptr;
    qint64 sonGunlerNo = 0;
    for (auto c = staging.query(QStringLiteral("SELECT Per_Sira_No, TCKimlikNo, Gun, Ay, Yil, EkDersKodu, Saat FROM Puantaj "
                                               "WHERE Kurum_No = ? ORDER BY Per_Sira_No, Yil, Ay, Gun"),
                                {k.no});
         c.next();) {
      std::optional<QString> metin = c.text(1, tcler);
      const QString tc = (metin ? *metin : c.value(1).toString()).trimmed();
      const int gun = tamSayi(c, 2), ay = tamSayi(c, 3), yil = tamSayi(c, 4);
      const SaatDegeri deger = saatDegeri(c, 6);
      if (!deger.saat) {
        denetim.gecersiz << QStringLiteral("%1: %2").arg(kim(tc, gun, ay, yil), deger.red);
        continue;
      }
      const double saat = *deger.saat;
      if (!gunSaatiGecerli(saat)) {
        denetim.gecersiz << QStringLiteral("%1: %2 saat").arg(kim(tc, gun, ay, yil), saatYazisi(saat));
        continue;
      }
      const int webKodu = tamSayi(c, 5);
      // The staged person number: a whole number within what a person number is (the export
      // writes ours); another (2,5, 1e300, 4294967301, a text) is no person, and his row is named
      // rather than dropped or narrowed into someone else's number.
      const mvx::text::WholeNumber no = mvx::text::wholeNumber(c.value(0), 1, std::numeric_limits<int>::max());
      if (!no.ok()) {
        denetim.gecersiz << QStringLiteral("%1: personel numarası %2").arg(kim(tc, gun, ay, yil), no.reason);
        continue;
      }
      const qint64 kisiNo = *no.value;
      if (!sonGunler || kisiNo != sonGunlerNo) {
        sonGunler = &gunleri[int(kisiNo)];
        sonGunlerNo = kisiNo;
      }
      sonGunler->push_back(Gun{gun, ay, yil, webKodu, qint64(saat), tc});
      const int kod = yerelKod.value(webKodu, 0);
      const QDate tarih(yil, ay, gun);
      if (kod <= 0 || saat <= 0 || !tarih.isValid()) continue;
      if (donem && (tarih < donem->DonemBaslangicTarihi || tarih > donem->DonemBitisTarihi)) {
        denetim.donemDisi << QStringLiteral("%1: ek ders dönemi %2 - %3 dışında, %4 saat")
                                 .arg(kim(tc, gun, ay, yil), tarihYazisi(donem->DonemBaslangicTarihi),
                                      tarihYazisi(donem->DonemBitisTarihi), saatYazisi(saat));
        continue;
      }
      // The rows come by staged number: the person is looked up only when the number changes.
      if (sonKisi < 0 || kisiNo != sonKisiNo) {
        const auto kimlik = kisiKimlikleri.constFind(kisiNo);
        const QString kisiAdi = kimlik != kisiKimlikleri.cend() ? *kimlik : QStringLiteral("#%1").arg(kisiNo);
        if (const auto s = kisiSirasi.constFind(kisiAdi); s != kisiSirasi.cend()) {
          sonKisi = *s;
        } else {
          sonKisi = int(kisiAdlari.size());
          kisiSirasi.insert(kisiAdi, sonKisi);
          kisiAdlari << (kimlik != kisiKimlikleri.cend() ? *kimlik : tc);
          kisiAnahtarlari << kisiAdi;
        }
        sonKisiNo = kisiNo;
      }
      saatler.push_back({sonKisi, tarih.toJulianDay(), qint64(saat)});
      if (tc.size() == 11) yazilan[sonKisi] += qint64(saat);  // the rows the transfer writes
    }
    std::sort(saatler.begin(), saatler.end(), [](const Anahtar& a, const Anahtar& b) { return a.sira() < b.sira(); });
    // Each person's days judged by the one rule of a person's hours (EkDersSaatKurali.h): every
    // day's hours over all his kinds, and his hours of the period as written against the weekly
    // bound. The days are the period's; without one (nothing of the institution is written), the
    // days he has rows on.
    Module_EkDers::EkDersDonemBilgisi donemGunleri;  // the period's days, when there is one
    if (donem) {
      const int gunSayisi = int(donem->DonemBaslangicTarihi.daysTo(donem->DonemBitisTarihi)) + 1;
      denetim.haftalikGun = !denetim.haftalikGun || *denetim.haftalikGun == gunSayisi ? gunSayisi : 0;
      for (int g = 0; g < gunSayisi; ++g) donemGunleri.Gunler.push_back(donem->DonemBaslangicTarihi.addDays(g));
      donemGunleri.GunSayisi = gunSayisi;
    }
    const qint64 ilkGun = donem ? donem->DonemBaslangicTarihi.toJulianDay() : 0;
    std::vector<std::pair<Anahtar, qint64>> asan;
    for (std::size_t i = 0; i < saatler.size();) {
      const int kisi = saatler[i].kisi;
      Module_EkDers::EkDersDonemBilgisi kendiGunleri;  // without a period: the days he has rows on
      std::vector<qint64> gunler;
      if (donem) gunler.assign(donemGunleri.Gunler.size(), 0);
      for (; i < saatler.size() && saatler[i].kisi == kisi; ++i) {
        if (donem) {
          gunler[std::size_t(saatler[i].gun - ilkGun)] += saatler[i].saat;
          continue;
        }
        const QDate gun = QDate::fromJulianDay(saatler[i].gun);
        if (kendiGunleri.Gunler.empty() || kendiGunleri.Gunler.back() != gun) {
          kendiGunleri.Gunler.push_back(gun);
          gunler.push_back(0);
        }
        gunler.back() += saatler[i].saat;
      }
      kendiGunleri.GunSayisi = int(kendiGunleri.Gunler.size());
      const Module_EkDers::EkDersDonemBilgisi& gunlerininDonemi = donem ? donemGunleri : kendiGunleri;
      const Module_EkDers::SaatYargisi y =
          Module_EkDers::SaatleriYargila(gunlerininDonemi, gunler, yazilan.value(kisi));
      for (std::size_t d : y.asanGunler)
        asan.push_back({Anahtar{kisi, gunlerininDonemi.Gunler[d].toJulianDay(), 0}, gunler[d]});
      if (donem && y.haftalikAsiyor)
        denetim.haftalikAsan.push_back(
            {HaftalikOnayAnahtari(k.no, kisiAnahtarlari[kisi]),
             Module_EkDers::HaftalikSinirSatiri(
                 QStringLiteral("%1-%2, T.C. Kimlik No %3").arg(k.no).arg(k.ad, kisiAdlari[kisi]), y.toplam),
             y});
    }
    // The days over a day's hours, in the order of the identity number named and the day.
    std::sort(asan.begin(), asan.end(), [&kisiAdlari](const auto& a, const auto& b) {
      return std::tie(kisiAdlari[a.first.kisi], a.first.kisi, a.first.gun) <
             std::tie(kisiAdlari[b.first.kisi], b.first.kisi, b.first.gun);
    });
    for (const auto& [anahtar, saat] : asan) {
      int yil = 0, ay = 0, gun = 0;
      QDate::fromJulianDay(anahtar.gun).getDate(&yil, &ay, &gun);
      denetim.gecersiz << QStringLiteral("%1: günün toplamı %2 saat").arg(kim(kisiAdlari[anahtar.kisi], gun, ay, yil)).arg(saat);
    }
  }
  return tum;
}

}  // namespace

EkDersAktarimRaporu EkDersAktar(const Donem& secili, const QList<KurumListesiGirdisi>& kurumlar,
                                const QList<EslestirmeSatiri>& eslestirme, mvx::liste::ListeIlerleme& il,
                                const QHash<QString, qint64>& haftalikSinirOnaylari) {
  EkDersAktarimRaporu r;
  const int aktifAy = secili.Ay;
  // The web codes the matching maps, the upper row first.
  QHash<int, int> yerelKod;
  for (const EslestirmeSatiri& s : eslestirme) {
    bool sayi = false;
    const int web = s.webId.trimmed().toInt(&sayi);
    if (sayi && s.programKodu > 0 && !yerelKod.contains(web)) yerelKod.insert(web, s.programKodu);
  }
  if (yerelKod.isEmpty()) {
    r.red = QStringLiteral("Ek ders kodları eşleştirilmemiş.\nÖnce \"Ekders Kodu Eşleştir\" ile ek ders kodlarını eşleştiriniz.");
    return r;
  }
  const QString stagingYolu = StagingYolu(secili.ProgramYolu);
  if (!QFileInfo(stagingYolu).isFile()) {
    r.red = QStringLiteral("Kontrol dosyası bulunamadı. Önce ek dersleri kontrol dosyasına aktarınız.");
    return r;
  }
  mvx::db::ScopedDatabase staging(mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("webekders_staging")),
                                  stagingYolu);
  genelmodule::YabanciNesneyiReddet(staging.db(), stagingYolu);
  bool eslesenVar = false;
  for (auto c = staging.db().query(QStringLiteral("SELECT DISTINCT EkDersKodu FROM Puantaj")); c.next();)
    eslesenVar = eslesenVar || yerelKod.contains(c.value(0).toInt());
  if (!eslesenVar) {
    r.red = QStringLiteral("Kontrol dosyasındaki ek ders kodlarından hiçbiri eşleştirilmemiş.");
    return r;
  }

  // A staged row's Kurum_No is a number of the institution list as the preparation read it: each
  // ticked institution takes its rows only while it is the institution the staging names at its
  // number; otherwise another copy cancelled or restored institutions since, and nothing is
  // transferred until the hours are prepared again.
  {
    QHash<int, QString> hazirlanan;
    if (mvx::db::tableExists(staging.db(), QStringLiteral("HazirlikKurumlari")))
      for (auto c = staging.db().query(QStringLiteral("SELECT Kurum_No, KurumAdi FROM HazirlikKurumlari")); c.next();)
        hazirlanan.insert(c.value(0).toInt(), c.value(1).toString().simplified());
    QStringList degisen;
    for (const KurumListesiGirdisi& k : kurumlar) {
      const bool satiriVar =
          staging.db().lookup(QStringLiteral("SELECT 1 FROM PuantajToplam WHERE Kurum_No = ? LIMIT 1"), {k.no}).isValid() ||
          staging.db().lookup(QStringLiteral("SELECT 1 FROM Puantaj WHERE Kurum_No = ? LIMIT 1"), {k.no}).isValid();
      if (!satiriVar) continue;
      const auto h = hazirlanan.constFind(k.no);
      if (h == hazirlanan.cend())
        degisen << QStringLiteral("%1 - %2: kontrol dosyası bu kurumu adıyla kaydetmemiş").arg(k.no).arg(k.ad);
      else if (h->compare(k.ad.simplified(), Qt::CaseInsensitive) != 0)
        degisen << QStringLiteral("%1 - %2: kontrol dosyası hazırlanırken %1 numara %3 kurumunundu").arg(k.no).arg(k.ad, *h);
    }
    if (!degisen.isEmpty()) {
      r.red = QStringLiteral("Kurum listesi ek ders bilgileri hazırlandıktan sonra değişti (kurum iptali ya da yedekten "
                             "geri yükleme); saatler başka bir kurumun personeline yazılmasın diye hiçbir kuruma aktarım "
                             "yapılmadı. Lütfen ek ders bilgilerini yeniden hazırlayınız.\n\n") +
              degisen.join(u'\n');
      return r;
    }
  }

  // Every staged month against every ticked institution's window, before anything is written;
  // the extra-lesson period of each institution that has staged totals (a month outside 1..12 has
  // none).
  std::vector<std::optional<Module_EkDers::DonemSatiri>> donemler;
  donemler.reserve(std::size_t(kurumlar.size()));
  for (const KurumListesiGirdisi& k : kurumlar) {
    donemler.emplace_back();
    QList<int> aylar;
    for (auto c = staging.db().query(QStringLiteral("SELECT DISTINCT Ay FROM PuantajToplam WHERE Kurum_No = ?"), {k.no});
         c.next();)
      aylar << c.value(0).toInt();
    if (aylar.isEmpty()) continue;
    std::optional<KurumBaglantisi> acilan;
    try {
      acilan.emplace(secili, k, mvx::db::OpenMode::ReadOnly);
    } catch (const Numaralama::KurumBaskasinin& e) {
      r.red = e.mesaj() + QStringLiteral("\nHiçbir kuruma aktarım yapılmadı.");
      return r;
    }
    KurumBaglantisi& b = *acilan;
    const int esasAy = aktifAy > 12 ? MGenel::Fark_Esas_Ayi_Bul(b.d.BordroDb, aktifAy - 12).esasAy : 0;
    const SigortaPenceresi p = SigortaPenceresiBul(secili.yil(), aktifAy, genelmodule::SSK15_14Donemi(b.d), esasAy);
    for (int ay : aylar)
      if (p.onbesOndort ? !p.ayUygun(ay) : ay != aktifAy) {
        r.red = QStringLiteral("İndirdiğiniz Ekdersler ") + Module_Ortak::AyAdiGetir(ay) +
                QStringLiteral(" ayına ait. Sizin çalıştığınız ay ise ") + Module_Ortak::AyAdiGetir(aktifAy);
        return r;
      }
    if (aktifAy >= 1 && aktifAy <= 12) donemler.back() = Module_EkDers::AyinDonemi(b.d, b.d.BordroDb, aktifAy);
  }

  // The staged day rows of every ticked institution, read once, and what they write checked
  // before anything is written.
  GunDenetimi denetim;
  const std::vector<KisiGunleri> tumGunler = gunleriOku(staging.db(), kurumlar, donemler, yerelKod, denetim);
  if (!denetim.bos()) {
    constexpr int kGosterilen = 20;
    const auto kisalt = [](const QStringList& l) {
      QStringList satirlar = l.mid(0, kGosterilen);
      if (l.size() > kGosterilen) satirlar << QStringLiteral("... ve %1 kayıt daha").arg(l.size() - kGosterilen);
      return satirlar;
    };
    QStringList basliklar, satirlar;
    if (!denetim.gecersiz.isEmpty()) {
      basliklar << QStringLiteral("Kontrol dosyasındaki ek ders saatleri bir gün için 0 ile %1 arasında tam sayı olmalıdır.")
                       .arg(Module_EkDers::kBirGununSaati);
      satirlar << kisalt(denetim.gecersiz);
    }
    if (!denetim.donemDisi.isEmpty()) {
      basliklar << QStringLiteral("Kontrol dosyasında çalışılan ayın ek ders dönemi dışında kalan günler var.");
      satirlar << kisalt(denetim.donemDisi);
    }
    r.red = basliklar.join(u' ') + QStringLiteral(" Hiçbir kuruma aktarım yapılmadı.\n\n") + satirlar.join(u'\n');
    return r;
  }
  // Hours beyond the weekly bound are written only where the officer said yes to them: to these
  // hours of this person. Anyone else stops the run, and the question names all of them again.
  const bool onaysizVar = std::any_of(denetim.haftalikAsan.begin(), denetim.haftalikAsan.end(), [&](const auto& a) {
    return !a.yargi.saklanabilir(haftalikSinirOnaylari.value(a.anahtar, -1));
  });
  if (onaysizVar) {
    for (const GunDenetimi::HaftalikAsan& a : denetim.haftalikAsan) {
      r.haftalikSiniriAsanlar << a.satir;
      r.haftalikSinirOnayi.insert(a.anahtar, a.yargi.toplam);
    }
    r.haftalikSinirGunu = denetim.haftalikGun.value_or(0);
    return r;
  }

  const int toplam = int(kurumlar.size());
  int sira = 0;
  for (const KurumListesiGirdisi& k : kurumlar) {
    if (il.iptalIstendi()) {
      r.durduruldu = true;
      break;
    }
    ++sira;
    il.kurum(mvx::liste::ListeIlerleme::metin(toplam, sira, QString::number(k.no), k.ad), double(sira) / toplam);
    EkDersAktarimRaporu::Kurum sonuc{k.no, k.ad};
    struct Kisi {
      int no;
      QString tc;
    };
    QList<Kisi> kisiler;
    std::set<int> gorulen;
    for (auto c = staging.db().query(QStringLiteral("SELECT Per_Sira_No, TCKimlikNo FROM PuantajToplam WHERE Kurum_No = ? "
                                                    "ORDER BY Per_Sira_No"),
                                     {k.no});
         c.next();)
      if (gorulen.insert(c.value(0).toInt()).second) kisiler << Kisi{c.value(0).toInt(), c.value(1).toString().trimmed()};
    if (kisiler.isEmpty()) {
      sonuc.stagedYok = true;
      r.kurumlar << sonuc;
      continue;
    }
    try {
      KurumBaglantisi b(secili, k, mvx::db::OpenMode::ReadWrite);
      const mvx::db::Database& db = b.d.BordroDb;
      // The month is calculated as the extra-lesson screens calculate it: the persons as the
      // entry screen lists them, the missing-day reason the month's run takes.
      const Module_EkDers::GecenYilVeritabani gecenYil(b.d);
      const Module_EkDers::AyHazirligi ayHazirligi =
          Module_EkDers::AyinHesabinaHazirla(b.d, secili.ProgramYolu, aktifAy, gecenYil.db(), false);
      QHash<qint32, const Module_EkDers::PersonelSatiri*> listelenen;
      for (const Module_EkDers::PersonelSatiri& p : ayHazirligi.Satirlar) listelenen.insert(p.No, &p);
      const Module_EkDers::EkDersHesapHazirligi* h = ayHazirligi.Hazirlik ? &*ayHazirligi.Hazirlik : nullptr;
      const bool ayri = h && (aktifAy == 1 || aktifAy == 7) && h->Kurulum.SSK15_14Aktif && h->Kurulum.HesaplamaAyriAyri == 1;
      const int ilkParca = aktifAy == 1 ? 99 : 98;

      // The web hours of the month replace the persons' hours: an import.
      const Numaralama::YazmaTuru aktarim(db, Numaralama::Birim::Aktarim);
      mvx::db::UnitOfWork is(db);
      QList<int> silinecek{aktifAy};
      if (aktifAy == 1) silinecek << 99;
      if (aktifAy == 7) silinecek << 98;
      for (int ay : silinecek)
        for (const char* tablo : {"Ekders_Hesaplari", "Ekders_Detaylari", "Ekders_Saatleri"})
          db.execute(QStringLiteral("DELETE FROM %1 WHERE Per_Ay = ?").arg(QString::fromLatin1(tablo)), {ay});

      const KisiGunleri& gunleri = tumGunler[std::size_t(sira - 1)];

      // The month's payroll numbers by identity number, read once (the first row of a number
      // found twice, as a lookup by number would find it).
      QHash<QString, qint32> bordroNolari;
      for (auto c = db.query(QStringLiteral("SELECT Per_TcKimlikNo, Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ?"),
                             {aktifAy});
           c.next();) {
        const QString tc = c.value(0).toString();
        if (!bordroNolari.contains(tc)) bordroNolari.insert(tc, qint32(c.value(1).toLongLong()));
      }

      // The payroll persons the staged persons are written as, in the staged order: staged
      // numbers that find the same payroll person give him their rows together.
      struct Yazilacak {
        const Module_EkDers::PersonelSatiri* satir;
        std::vector<int> stagedNolar;
      };
      std::vector<Yazilacak> yazilacaklar;
      QHash<qint32, std::size_t> yazilacakSirasi;
      const int n = int(kisiler.size());
      int i = 0;
      for (const Kisi& kisi : kisiler) {
        ++i;
        il.kisi(QStringLiteral("%1/%2 (Personel Puantaj Toplamlari Aktariliyor.)").arg(n).arg(i), double(i) / n);
        const auto no = bordroNolari.constFind(kisi.tc);
        if (no == bordroNolari.cend() || !h) continue;
        // A person the entry screen does not list (one who left before the month) gets nothing.
        const Module_EkDers::PersonelSatiri* satir = listelenen.value(*no, nullptr);
        if (!satir) continue;
        const auto yer = yazilacakSirasi.constFind(satir->No);
        if (yer != yazilacakSirasi.cend()) {
          yazilacaklar[*yer].stagedNolar.push_back(kisi.no);
        } else {
          yazilacakSirasi.insert(satir->No, yazilacaklar.size());
          yazilacaklar.push_back({satir, {kisi.no}});
        }
      }
      // The first day of the working month: the days before it belong to the earlier part of a
      // split period.
      const QDate ayBasi(secili.yil(), std::clamp(aktifAy, 1, 12), 1);

      std::vector<Module_EkDers::HesapKisisi> hesaplanacak;
      for (const Yazilacak& y : yazilacaklar) {
        const Module_EkDers::PersonelSatiri* satir = y.satir;
        const qint32 perNo = satir->No;
        const Module_EkDers::EkDersDonemBilgisi& kayit = h->Kurulum;
        std::vector<qint64> saatler(kayit.Turler.size(), 0);
        qint64 toplamSaat = 0;
        std::map<std::tuple<int, int, qint64>, qint64> gunSaatleri;   // (month part, kind, day) -> hours
        for (const int stagedNo : y.stagedNolar) {
          const auto kisiGunleri = gunleri.constFind(stagedNo);
          if (kisiGunleri == gunleri.cend()) continue;
          for (const Gun& g : *kisiGunleri) {
            const int kod = yerelKod.value(g.webKodu, 0);
            if (kod <= 0) continue;
            const int tur = kayit.turSirasi(kod);
            if (tur < 0 || g.tc.size() != 11 || g.saat <= 0) continue;
            const QDate tarih(g.yil, g.ay, g.gun);
            if (!tarih.isValid()) {
              ++sonuc.atlananGun;
              continue;
            }
            const int ay = (ayri && tarih < ayBasi) ? ilkParca : aktifAy;
            gunSaatleri[{ay, kod, tarih.toJulianDay()}] += g.saat;
            saatler[std::size_t(tur)] += g.saat;
            toplamSaat += g.saat;
          }
        }
        // The month's rows were deleted and each person comes once: the rows of a day and kind are
        // summed here and written once.
        for (const auto& [anahtar, saat] : gunSaatleri)
          db.execute(QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {std::get<0>(anahtar), perNo, std::get<1>(anahtar), QDate::fromJulianDay(std::get<2>(anahtar)), saat});
        if (ayri) {
          for (int parca : {ilkParca, aktifAy})
            for (std::size_t t = 0; t < kayit.Turler.size(); ++t) {
              const int kod = kayit.Turler[t].Kodu;
              const qint64 saat = db.lookup(QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Saatleri "
                                                           "WHERE Per_Ay = ? AND Kodu = ? AND Per_Sira_No = ?"),
                                            {parca, kod, perNo})
                                      .toLongLong();
              if (db.execute(QStringLiteral("UPDATE Ekders_Detaylari SET SaatToplami = ? WHERE Per_Ay = ? AND "
                                            "Per_Sira_No = ? AND Kodu = ?"),
                             {saat, parca, perNo, kod}) == 0)
                db.execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) "
                                          "VALUES (?, ?, ?, ?)"),
                           {parca, perNo, kod, saat});
              if (parca == aktifAy) saatler[t] = saat;
            }
        }
        ++sonuc.kisi;
        if (toplamSaat <= 0) continue;
        // A day holds at most kBirGununSaati hours (checked before the run), so a kind's hours of
        // the month fit the record.
        std::vector<int> turSaatleri(saatler.size(), 0);
        for (std::size_t t = 0; t < saatler.size(); ++t) turSaatleri[t] = int(saatler[t]);
        hesaplanacak.push_back({satir->kisi(), satir->AdSoyad, std::move(turSaatleri)});
      }
      if (h && !hesaplanacak.empty()) {
        const Module_EkDers::CalistirmaSonucu c = Module_EkDers::TumunuHesapla(b.d, *h, hesaplanacak);
        sonuc.hesaplanan = c.Hesaplanan;
        sonuc.hesaplanamayanlar = c.Hatalar;
      }
      is.commit();
    } catch (const std::exception& e) {
      sonuc.hata = HataMetni(e);
      sonuc.kisi = sonuc.hesaplanan = 0;
      sonuc.hesaplanamayanlar.clear();
    }
    r.kurumlar << sonuc;
  }
  il.kurum(QString(), 0);
  return r;
}

}  // namespace WebBordro
