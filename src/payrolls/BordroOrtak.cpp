#include "payrolls/BordroOrtak.h"

#include <QSet>
#include <QVarLengthArray>
#include <algorithm>
#include <memory>

#include <exception>
#include <functional>
#include <optional>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/AileCocukYardimi.h"
#include "engine/KumulatifMatrah.h"
#include "engine/SecimListeleri.h"
#include "platform/db/Schema.h"

using mvx::db::Database;

namespace Bordrolar {

QStringList YillikFarkListesi(const Database& bordroDb) {
  QStringList l;
  for (mvx::db::Cursor c = bordroDb.query(QStringLiteral(
           "SELECT Sb_Fark_Ay, Sb_Ay, Sb_Fark_Aciklama FROM Sabit_Fark_Bilgileri ORDER BY Sb_Fark_Ay, Sb_Ay"));
       c.next();)
    l << QStringLiteral("Fark%1  (%2-%3) ")
             .arg(QString::number(MGenel::NullToCurrency(c.value(0)).toLongBankers()),
                  Module_Ortak::AyAdiGetir(int(MGenel::NullToCurrency(c.value(1)).toLongBankers())),
                  MGenel::NullToTrimmedString(c.value(2)));
  return l;
}

int FarkNo(const QString& oge) { return genelmodule::FarkAyiNo(oge); }

QList<int> FarkNolari(const QStringList& ogeler) {
  QList<int> l;
  for (const QString& oge : ogeler)
    if (const int n = FarkNo(oge); n > 0) l << n;
  return l;
}

QHash<int, int> FarkTabanAylari(const Database& bordroDb) {
  QHash<int, int> aylar;
  for (mvx::db::Cursor c = bordroDb.query(
           QStringLiteral("SELECT Sb_Fark_Ay, Sb_Ay FROM Sabit_Fark_Bilgileri ORDER BY Sb_Fark_Ay, Sb_Ay"));
       c.next();) {
    const int n = int(MGenel::NullToCurrency(c.value(0)).toLongBankers());
    if (!aylar.contains(n)) aylar.insert(n, int(MGenel::NullToCurrency(c.value(1)).toLongBankers()));
  }
  return aylar;
}

namespace {

// One source of the base: a query giving (person, amount) rows; a source that fails is passed
// over, as the sum of the others still tells the user something true.
void kaynakEkle(const Database& db, const QString& sql, const mvx::db::Params& p, bool eksi,
                const std::function<void(qint32, const Para&)>& ekle) {
  try {
    for (mvx::db::Cursor c = db.query(sql, p); c.next();) {
      const Para tutar = MGenel::NullToCurrency(c.value(1));
      ekle(qint32(MGenel::NullToCurrency(c.value(0)).toLongBankers()), eksi ? -tutar : tutar);
    }
  } catch (const std::exception&) {
  }
}

// The sources, each restricted to one person when `kisi` is given. A row counts only when the
// number's personnel row of its month is the person of the month printed (an earlier holder of the
// number never counts; Hesaplama::KimlikKosulu).
void kaynaklar(const Donem& donem, bool fazlaMesai, std::optional<qint32> kisi,
               const std::function<void(qint32, const Para&)>& ekle) {
  int m = 12;
  try {
    m = ::TakvimAyi(donem);
  } catch (const std::exception&) {
    return;  // without its month there is no base to give
  }
  const Database& db = donem.BordroDb;
  auto sorgu = [&](const QString& tablo, const QString& no, const QString& tutar, const QString& kosul,
                   bool eksi = false) {
    const QString ay = tablo == QLatin1String("Ekders_Hesaplari")
                           ? QStringLiteral("CASE s.Per_Ay WHEN 98 THEN 7 WHEN 0 THEN 1 ELSE s.Per_Ay END")
                           : QStringLiteral("s.Per_Ay");
    QString sql = QStringLiteral("SELECT %1, %2 FROM %3 AS s WHERE (%4) AND %5")
                      .arg(no, tutar, tablo, kosul,
                           Hesaplama::KimlikKosulu(QStringLiteral("s.") + no, ay, QString::number(m)));
    mvx::db::Params p;
    p.add(m);
    if (kisi) {
      sql += QStringLiteral(" AND %1 = ?").arg(no);
      p.add(*kisi);
    }
    kaynakEkle(db, sql, p, eksi, ekle);
  };
  // The manual corrections of months 1..m, the current month included.
  const QString buAyDahil = QStringLiteral("Per_Ay >= 1 AND Per_Ay <= ?");
  sorgu(QStringLiteral("Personel_Genel"), QStringLiteral("Per_Sira_No"), QStringLiteral("Per_EkMatrah_Plus"), buAyDahil);
  sorgu(QStringLiteral("Personel_Genel"), QStringLiteral("Per_Sira_No"), QStringLiteral("Per_EkMatrah_Minus"), buAyDahil,
        true);
  const QString once = QStringLiteral("Per_Ay >= 1 AND Per_Ay < ?");
  sorgu(QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Per_Sira_No"), QStringLiteral("Per_AylikGVmatrahi"), once);
  sorgu(QStringLiteral("Personel_Kistel"), QStringLiteral("Per_Sira_No"), QStringLiteral("Per_AylikGVmatrahi"), once);
  // Each difference period of an earlier month, once.
  sorgu(QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Per_Sira_No"), QStringLiteral("Per_AylikGVmatrahi"),
        QStringLiteral("Per_Ay IN (SELECT DISTINCT Sb_Fark_Ay + 12 FROM Sabit_Fark_Bilgileri WHERE Sb_Ay < ?)"));
  sorgu(QStringLiteral("Personel_Terfii"), QStringLiteral("Per_Sira_No"), QStringLiteral("Per_GV_Matrahi"), once);
  sorgu(QStringLiteral("Ekders_Hesaplari"), QStringLiteral("Per_Sira_No"), QStringLiteral("GelirVergisiMatrahi"), once);
  if (fazlaMesai)
    sorgu(QStringLiteral("Personel_FazlaMesai"), QStringLiteral("Per_No"), QStringLiteral("VergiMatrahi"), once);
}

}  // namespace

Para KumulatifMatrah(const Donem& donem, qint32 kisiNo, bool fazlaMesai) {
  Para toplam;
  kaynaklar(donem, fazlaMesai, kisiNo, [&](qint32, const Para& t) { toplam += t; });
  return toplam;
}

QHash<qint32, Para> KumulatifMatrahlar(const Donem& donem, bool fazlaMesai) {
  QHash<qint32, Para> toplamlar;
  kaynaklar(donem, fazlaMesai, std::nullopt, [&](qint32 no, const Para& t) { toplamlar[no] += t; });
  return toplamlar;
}

void SecimTablosuHazirla(mvx::grid::Sheet& tablo, const QStringList& basliklar, int isaretSutunu,
                         const QList<int>& sayiSutunlari) {
  using mvx::grid::CellRange;
  tablo.setMaxRows(0);
  tablo.setMaxCols(int(basliklar.size()));
  tablo.setTexts(0, 1, basliklar);
  tablo.setLocked(CellRange::columns(1, int(basliklar.size())), true);
  tablo.setLocked(CellRange::column(isaretSutunu), false);
  for (int sutun : sayiSutunlari)
    tablo.setFormat(CellRange::column(sutun), mvx::grid::CellFormat::edit().aligned(Qt::AlignRight));
}

bool GostergesiVar(const SonucSatiri& hesap) {
  return !hesap.deger(QStringLiteral("Per_FiiliGosterge")).isNull() ||
         !hesap.deger(QStringLiteral("Per_FiiliEkGosterge")).isNull();
}

std::optional<SonucSatiri> GostergeSatiri(const Database& bordroDb, qint32 kisiNo, int ay, bool maas, bool kistel,
                                          const QList<int>& farkAylari) {
  const auto bul = [&](const char* tablo, int m) -> std::optional<SonucSatiri> {
    std::optional<SonucSatiri> r = SonucSatiriBul(
        bordroDb, QStringLiteral("SELECT * FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = ? LIMIT 1").arg(QLatin1String(tablo)),
        {kisiNo, m});
    if (r && !GostergesiVar(*r)) r.reset();
    return r;
  };
  std::optional<SonucSatiri> r;
  if (maas) r = bul("Personel_Aylik_Hesap", ay);
  if (!r && kistel) r = bul("Personel_Kistel", ay);
  for (int m : farkAylari)
    if (!r) r = bul("Personel_Aylik_Hesap", m);
  return r;
}

BasilanGostergeler Gostergeler(const SonucSatiri& genel, const std::optional<SonucSatiri>& hesap) {
  // An empty value prints empty, as the record's stored text does.
  const auto sayi = [](const SonucSatiri& r, const char* sutun) {
    const QString ad = QString::fromLatin1(sutun);
    return mvx::common::bosMu(r.deger(ad)) ? QString() : mvx::common::degerMetni(r.tutar(ad).toDouble());
  };
  // A grade the result row lacks (a row written before the grades were kept) is the record's.
  const auto derece = [&](const char* sutun, const char* kayitSutunu) {
    return mvx::common::bosMu(hesap->deger(QString::fromLatin1(sutun))) ? sayi(genel, kayitSutunu) : sayi(*hesap, sutun);
  };
  if (hesap)
    return {derece("Per_FiiliDerece", "Per_Derece"),
            derece("Per_FiiliKademe", "Per_Kademe"),
            sayi(*hesap, "Per_FiiliGosterge"),
            sayi(*hesap, "Per_FiiliEkGosterge"),
            derece("Per_EmekliDerece", "Per_Muktesep_Derece"),
            derece("Per_EmekliKademe", "Per_Muktesep_Kademe"),
            sayi(*hesap, "Per_EmekliGosterge"),
            sayi(*hesap, "Per_EmekliEkGosterge")};
  return {sayi(genel, "Per_Derece"),          sayi(genel, "Per_Kademe"),          sayi(genel, "Per_Gosterge"),
          sayi(genel, "Per_EkGosterge"),      sayi(genel, "Per_Muktesep_Derece"), sayi(genel, "Per_Muktesep_Kademe"),
          sayi(genel, "Per_Muktesep_Gos"),    sayi(genel, "Per_Muktesep_EkGos")};
}

const std::array<QString, 8>& GostergeDegerleri::hesapSutunlari() {
  static const std::array<QString, 8> s = {
      QStringLiteral("Per_FiiliDerece"),  QStringLiteral("Per_FiiliKademe"),  QStringLiteral("Per_FiiliGosterge"),
      QStringLiteral("Per_FiiliEkGosterge"), QStringLiteral("Per_EmekliDerece"), QStringLiteral("Per_EmekliKademe"),
      QStringLiteral("Per_EmekliGosterge"),  QStringLiteral("Per_EmekliEkGosterge")};
  return s;
}

const std::array<QString, 8>& GostergeDegerleri::kayitSutunlari() {
  static const std::array<QString, 8> s = {
      QStringLiteral("Per_Derece"),          QStringLiteral("Per_Kademe"),          QStringLiteral("Per_Gosterge"),
      QStringLiteral("Per_EkGosterge"),      QStringLiteral("Per_Muktesep_Derece"), QStringLiteral("Per_Muktesep_Kademe"),
      QStringLiteral("Per_Muktesep_Gos"),    QStringLiteral("Per_Muktesep_EkGos")};
  return s;
}

namespace {

// The values as Gostergeler reads them: Null (or no such column) apart, else the amount.
GostergeDegerleri satirDegerleri(const SonucSatiri& r, const std::array<QString, 8>& sutunlar) {
  GostergeDegerleri d;
  d.bos = 0;
  for (size_t i = 0; i < sutunlar.size(); ++i) {
    const QVariant v = r.deger(sutunlar[i]);
    if (mvx::common::bosMu(v))
      d.bos = quint8(d.bos | (1u << i));
    else
      d.deger[i] = MGenel::NullToCurrency(v);
  }
  return d;
}

}  // namespace

GostergeDegerleri GostergeDegerleri::hesaptan(const SonucSatiri& hesap) { return satirDegerleri(hesap, hesapSutunlari()); }

GostergeDegerleri GostergeDegerleri::kayittan(const SonucSatiri& genel) { return satirDegerleri(genel, kayitSutunlari()); }

namespace {

qint32 kisiNumarasi(const SonucSatiri& r) { return qint32(r.sayi(QStringLiteral("Per_Sira_No"))); }

// The rows of a table and month by person, the first of each (as a seek finds it).
QHash<qint32, SonucSatiri> kisiSatirlari(const Database& db, const QString& tablo, int ay) {
  QHash<qint32, SonucSatiri> m;
  for (const SonucSatiri& r : SonucSatirlari(db, QStringLiteral("SELECT * FROM %1 WHERE Per_Ay = ?").arg(tablo), {ay}))
    if (const qint32 no = kisiNumarasi(r); !m.contains(no)) m.insert(no, r);
  return m;
}

}  // namespace

namespace {

// The columns a result row is read with for Gostergeler: the person's number and the grades and
// indicators the table has, not the whole result (documents read every person's rows).
QStringList gostergeSutunlari(const Database& bordroDb, const QString& tablo) {
  static const char* const kSutunlar[] = {"Per_FiiliDerece",  "Per_FiiliKademe",  "Per_FiiliGosterge",
                                          "Per_FiiliEkGosterge", "Per_EmekliDerece", "Per_EmekliKademe",
                                          "Per_EmekliGosterge",  "Per_EmekliEkGosterge"};
  QStringList secilen{QStringLiteral("Per_Sira_No")};
  if (const std::optional<mvx::db::TableInfo> tanim = mvx::db::readTable(bordroDb, tablo)) {
    for (const char* ad : kSutunlar)
      if (const auto sutun = tanim->column(QString::fromLatin1(ad))) secilen << mvx::db::quoteIdentifier(sutun->name);
  } else {
    secilen = {QStringLiteral("*")};  // no such table: the query says so, as it always did
  }
  return secilen;
}

}  // namespace

QHash<qint32, SonucSatiri> GostergeSatirlari(const Database& bordroDb, int ay, bool maas, bool kistel,
                                             const QList<int>& farkAylari) {
  QHash<qint32, SonucSatiri> sonuc;
  const auto ekle = [&](const QString& tablo, int m) {
    const QStringList secilen = gostergeSutunlari(bordroDb, tablo);
    QSet<qint32> gorulen;  // the persons whose first row of the table and month was seen
    std::shared_ptr<const SonucSatiri::Sutunlar> yerler;
    for (mvx::db::Cursor c = bordroDb.query(
             QStringLiteral("SELECT %1 FROM %2 WHERE Per_Ay = ?").arg(secilen.join(u','), tablo), {m});
         c.next();) {
      if (!yerler) yerler = SonucSatiri::sutunlariOku(c);
      SonucSatiri r(c, yerler);
      // A person's first row (as a seek finds it) is his, with or without indicators.
      const qint32 no = kisiNumarasi(r);
      if (gorulen.contains(no)) continue;
      gorulen.insert(no);
      if (!sonuc.contains(no) && GostergesiVar(r)) sonuc.insert(no, std::move(r));
    }
  };
  if (maas) ekle(QStringLiteral("Personel_Aylik_Hesap"), ay);
  if (kistel) ekle(QStringLiteral("Personel_Kistel"), ay);
  for (int m : farkAylari) ekle(QStringLiteral("Personel_Aylik_Hesap"), m);
  return sonuc;
}

namespace {

// The difference periods (month indexes) paid for calendar month `m`.
QList<int> ayinFarklari(const QList<std::pair<int, int>>& farklar, int m) {
  QList<int> l;
  for (const auto& [endeks, takvim] : farklar)
    if (takvim == m) l << endeks;
  return l;
}

// The grades of the latest of months 1..sonAy with a result (`bul(m)`: the month's row, if any).
template <class Bul>
SonAyGostergeleri sonAyHesapla(const SonucSatiri& genel, int sonAy, const Bul& bul) {
  SonAyGostergeleri son;
  son.g = Gostergeler(genel, std::nullopt);
  QList<BasilanGostergeler> aylar;
  for (int m = 1; m <= sonAy; ++m) {
    const std::optional<SonucSatiri> hesap = bul(m);
    if (!hesap) continue;
    son.g = Gostergeler(genel, hesap);
    son.ay = m;
    aylar << son.g;
  }
  for (const BasilanGostergeler& g : aylar)
    if (!(g == son.g)) son.ayAdi = Module_Ortak::AyAdiGetir(son.ay);
  return son;
}

// A month's values as Gostergeler prints them: the result's; a grade or step the result lacks
// (Null), the month row's.
GostergeDegerleri basilanDegerler(const GostergeDegerleri& kayit, const GostergeDegerleri& hesap) {
  GostergeDegerleri d = hesap;
  for (unsigned i : {0u, 1u, 4u, 5u})
    if (hesap.bos & (1u << i)) {
      d.deger[i] = kayit.deger[i];
      d.bos = quint8((d.bos & ~(1u << i)) | (kayit.bos & (1u << i)));
    }
  return d;
}

// Their texts: empty for Null, else the number as plain text.
BasilanGostergeler metinleri(const GostergeDegerleri& d) {
  const auto m = [&](unsigned i) {
    return d.bos & (1u << i) ? QString() : mvx::common::degerMetni(d.deger[i].toDouble());
  };
  return {m(0), m(1), m(2), m(3), m(4), m(5), m(6), m(7)};
}

// sonAyHesapla over values read once (`bul(m, hedef)`: the month's row with indicators, if any):
// only the latest month's texts are made; another month's only when its values differ.
template <class Bul>
SonAyGostergeleri sonAyDegerlerden(const GostergeDegerleri& kayit, int sonAy, const Bul& bul) {
  SonAyGostergeleri son;
  QVarLengthArray<GostergeDegerleri, 12> aylar;
  GostergeDegerleri hesap;
  for (int m = 1; m <= sonAy; ++m) {
    if (!bul(m, hesap)) continue;
    aylar.append(basilanDegerler(kayit, hesap));
    son.ay = m;
  }
  if (aylar.isEmpty()) {
    son.g = metinleri(kayit);
    return son;
  }
  son.g = metinleri(aylar.back());
  for (const GostergeDegerleri& d : aylar)
    if (!(d == aylar.back()) && !(metinleri(d) == son.g)) {
      son.ayAdi = Module_Ortak::AyAdiGetir(son.ay);
      break;
    }
  return son;
}

}  // namespace

SonAyGostergeleri SonAyinGostergeleri(const Database& bordroDb, const SonucSatiri& genel, qint32 kisiNo, int sonAy,
                                      bool maas, bool kistel, const QList<std::pair<int, int>>& farklar) {
  return sonAyHesapla(genel, sonAy, [&](int m) {
    return GostergeSatiri(bordroDb, kisiNo, m, maas, kistel, ayinFarklari(farklar, m));
  });
}

SonAyGostergeTablosu::SonAyGostergeTablosu(int sonAy, bool maas, bool kistel,
                                           const QList<std::pair<int, int>>& farklar)
    : sonAy_(std::max(sonAy, 0)), maas_(maas), kistel_(kistel) {
  for (int m = 1; m <= sonAy_; ++m) farklar_.push_back(ayinFarklari(farklar, m));
}

SonAyGostergeTablosu::SonAyGostergeTablosu(const Database& bordroDb, int sonAy, bool maas, bool kistel,
                                           const QList<std::pair<int, int>>& farklar)
    : SonAyGostergeTablosu(sonAy, maas, kistel, farklar) {
  QList<int> maasAylari, kistelAylari;
  for (int m = 1; m <= sonAy_; ++m) {
    if (maas) maasAylari << m;
    if (kistel) kistelAylari << m;
    maasAylari << farklar_[size_t(m - 1)];
  }
  // A person's first row of each month of the table (as GostergeSatiri's seek finds it), in one
  // pass; each row's eight values kept as amounts, no row of texts.
  const auto oku = [&](const QString& tablo, const QList<int>& aylar, QHash<quint64, GostergeDegerleri>& hedef) {
    if (aylar.isEmpty()) return;
    QStringList ayMetinleri;
    for (int m : aylar) ayMetinleri << QString::number(m);
    const std::optional<mvx::db::TableInfo> tanim = mvx::db::readTable(bordroDb, tablo);
    if (!tanim) {
      // No such table: the query says so, as it always did.
      bordroDb.query(QStringLiteral("SELECT * FROM %1 WHERE Per_Ay IN (%2)").arg(tablo, ayMetinleri.join(u',')));
      return;
    }
    QStringList secilen{QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ay")};
    QList<unsigned> yer;  // the place among the eight of each column read
    quint8 eksikler = 0xFF;
    for (unsigned i = 0; i < 8; ++i)
      if (const auto sutun = tanim->column(GostergeDegerleri::hesapSutunlari()[i])) {
        secilen << mvx::db::quoteIdentifier(sutun->name);
        yer << i;
        eksikler = quint8(eksikler & ~(1u << i));
      }
    for (mvx::db::Cursor c = bordroDb.query(QStringLiteral("SELECT %1 FROM %2 WHERE Per_Ay IN (%3)")
                                                .arg(secilen.join(u','), tablo, ayMetinleri.join(u',')));
         c.next();) {
      // The number and the month as SonucSatiri::sayi reads them.
      const quint64 k = anahtar(int(MGenel::NullToCurrency(c, 1).wholePart()),
                                qint32(MGenel::NullToCurrency(c, 0).wholePart()));
      if (hedef.contains(k)) continue;
      GostergeDegerleri d;
      d.bos = eksikler;
      for (int j = 0; j < yer.size(); ++j) {
        bool bos = false;
        d.deger[yer[j]] = MGenel::NullToCurrency(c, 2 + j, bos);
        if (bos) d.bos = quint8(d.bos | (1u << yer[j]));
      }
      hedef.insert(k, d);
    }
  };
  oku(QStringLiteral("Personel_Aylik_Hesap"), maasAylari, maasSatirlari_);
  oku(QStringLiteral("Personel_Kistel"), kistelAylari, kistelSatirlari_);
}

SonAyGostergeleri SonAyGostergeTablosu::kisi(const SonucSatiri& genel, qint32 kisiNo) const {
  return kisi(GostergeDegerleri::kayittan(genel), [&](Kaynak k, int ay, GostergeDegerleri& hedef) {
    const QHash<quint64, GostergeDegerleri>& h = k == Kaynak::Maas ? maasSatirlari_ : kistelSatirlari_;
    const auto it = h.constFind(anahtar(ay, kisiNo));
    if (it == h.constEnd()) return false;
    hedef = *it;
    return true;
  });
}

SonAyGostergeleri SonAyGostergeTablosu::kisi(const GostergeDegerleri& kayit, const SatirBul& bul) const {
  // As GostergeSatiri: the salary row of the month, else the partial month's, else each difference
  // period's; a row without indicators counts as none.
  const auto satir = [&](Kaynak k, int ay, GostergeDegerleri& hedef) { return bul(k, ay, hedef) && hedef.gostergesiVar(); };
  return sonAyDegerlerden(kayit, sonAy_, [&](int m, GostergeDegerleri& hedef) {
    if (maas_ && satir(Kaynak::Maas, m, hedef)) return true;
    if (kistel_ && satir(Kaynak::Kistel, m, hedef)) return true;
    for (int f : farklar_[std::size_t(m - 1)])
      if (satir(Kaynak::Maas, f, hedef)) return true;
    return false;
  });
}

QHash<qint32, SonucSatiri> KayitSatirlari(const Database& bordroDb, int ay) {
  return kisiSatirlari(bordroDb, QStringLiteral("Personel_Genel"), ay);
}

QHash<qint32, SonucSatiri> KayitSatirlari(const Database& bordroDb, int ay, const QSet<qint32>& kisiler) {
  QHash<qint32, SonucSatiri> m;
  m.reserve(kisiler.size());
  std::shared_ptr<const SonucSatiri::Sutunlar> yerler;
  mvx::db::Cursor c = bordroDb.query(QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ?"), {ay});
  const int noSutunu = c.columnIndex(QStringLiteral("Per_Sira_No"));
  while (c.next()) {
    // The number as SonucSatiri reads it (a missing column is 0).
    const qint32 no = noSutunu < 0 ? 0 : qint32(MGenel::NullToCurrency(c.value(noSutunu)).wholePart());
    if (!kisiler.contains(no) || m.contains(no)) continue;
    if (!yerler) yerler = SonucSatiri::sutunlariOku(c);
    m.insert(no, SonucSatiri(c, yerler));
  }
  return m;
}

namespace {

struct CocukKurali {
  bool otomatik = false;
  int sinir = 0;
  int takvimAyi = 1;
};

CocukKurali cocukKurali(const Donem& donem, int ay) {
  CocukKurali k;
  k.takvimAyi = ::TakvimAyi(donem.BordroDb, ay, ay >= 1 && ay <= 12 ? ay : 12);
  if (const std::optional<SonucSatiri> s = SonucSatiriBul(
          donem.BordroDb, QStringLiteral("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {ay})) {
    k.otomatik = MGenel::NullToBoolean(s->deger(QStringLiteral("Sb_CocukSayisiOtomatik")));
    k.sinir = int(s->tutar(QStringLiteral("Sb_Max_Cocuk_Yardimi_Sayisi")).toLongBankers());
  }
  return k;
}

OdenenCocukSayilari odenenler(const Donem& donem, const CocukKurali& k, const SonucSatiri& kayit) {
  const auto n = [&](const char* sutun) { return int(kayit.sayi(QString::fromLatin1(sutun))); };
  if (!Hesaplama::CocukYardimiAlabilir(n("Per_Ucretli"), n("Per_Es_Durumu"))) return {};
  const genelmodule::CocukSayilari sayilar = Hesaplama::AlinanCocuklar(
      donem, kisiNumarasi(kayit), k.takvimAyi, k.otomatik,
      {n("Per_CocukSayisi_0_6"), n("Per_CocukSayisi_7_18"), 0, n("Per_CocukSayisi_0_6_Engelli"),
       n("Per_CocukSayisi_7_18_Engelli")});
  const Hesaplama::OdenenCocuklar o = Hesaplama::CocukYerleri(sayilar, k.sinir);
  return {o.alti, o.yedi, o.engelliAlti, o.engelliYedi};
}

}  // namespace

OdenenCocukSayilari OdenenCocuklar(const Donem& donem, qint32 kisiNo, int ay) {
  const std::optional<SonucSatiri> kayit = SonucSatiriBul(
      donem.BordroDb, QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? AND Per_Sira_No = ? LIMIT 1"),
      {ay, kisiNo});
  return kayit ? odenenler(donem, cocukKurali(donem, ay), *kayit) : OdenenCocukSayilari{};
}

QHash<qint32, OdenenCocukSayilari> OdenenCocuklar(const Donem& donem, int ay) {
  return OdenenCocuklar(donem, ay, KayitSatirlari(donem.BordroDb, ay));
}

QHash<qint32, OdenenCocukSayilari> OdenenCocuklar(const Donem& donem, int ay, const QHash<qint32, SonucSatiri>& kayitlar) {
  const CocukKurali k = cocukKurali(donem, ay);
  QHash<qint32, OdenenCocukSayilari> m;
  m.reserve(kayitlar.size());
  for (auto it = kayitlar.cbegin(); it != kayitlar.cend(); ++it) m.insert(it.key(), odenenler(donem, k, it.value()));
  return m;
}

}  // namespace Bordrolar
