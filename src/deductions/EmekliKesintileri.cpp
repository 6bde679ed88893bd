#include "deductions/EmekliKesintileri.h"

#include <QHash>
#include <QSet>
#include <vector>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "deductions/KesintiKaynaklari.h"
#include "engine/KumulatifMatrah.h"
#include "payrolls/SonucSatiri.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/UnitOfWork.h"

namespace EmekliKesintileri {

namespace {

const QString kTablo = QStringLiteral("Personel_EmekliKesintileri");
const QString kAylikTablo = QStringLiteral("Personel_Aylik_Hesap");
const QString kKistelTablo = QStringLiteral("Personel_Kistel");
const QString kTerfiTablo = QStringLiteral("Personel_Terfii");

template <class F>
auto veritabani(const QString& rutin, F f) -> decltype(f()) {
  try {
    return f();
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
}

QString sutun(int alan, int ay) { return Onekler()[size_t(alan)] + QString::number(ay); }

// "INSERT OR IGNORE INTO Personel_EmekliKesintileri (Per_Sira_No, ...sixty...) VALUES (?, 0, ...)".
QString bosSatirEkle() {
  QString ad = QStringLiteral("INSERT OR IGNORE INTO Personel_EmekliKesintileri (Per_Sira_No");
  QString deger = QStringLiteral("?");
  for (int a = 0; a < kAlanSayisi; ++a)
    for (int m = 1; m <= 12; ++m) {
      ad += QStringLiteral(", ") + sutun(a, m);
      deger += QStringLiteral(", 0");
    }
  return ad + QStringLiteral(") VALUES (") + deger + u')';
}

// Adds the person's row (all sixty amounts 0) unless there is one.
void satirHazirla(const mvx::db::Database& db, qint32 kisiNo) {
  // The index Per_Index keeps one row per person; an older file without it is asked first.
  static const QString ekle = bosSatirEkle();
  if (db.lookup(QStringLiteral("SELECT 1 FROM Personel_EmekliKesintileri WHERE Per_Sira_No = ?"), {kisiNo}).isValid())
    return;
  db.execute(ekle, {kisiNo});
}

// The person's months written by one UPDATE of the chosen months' columns.
void aylariYaz(const mvx::db::Database& db, qint32 kisiNo, const YillikTutarlar& t, const std::array<bool, 12>& aylar) {
  QString sql = QStringLiteral("UPDATE Personel_EmekliKesintileri SET ");
  mvx::db::Params p;
  bool ilk = true;
  for (int m = 1; m <= 12; ++m) {
    if (!aylar[size_t(m - 1)]) continue;
    for (int a = 0; a < kAlanSayisi; ++a) {
      if (!ilk) sql += QStringLiteral(", ");
      ilk = false;
      sql += sutun(a, m) + QStringLiteral(" = ?");
      p.add(QVariant::fromValue(t[size_t(m - 1)][size_t(a)]));
    }
  }
  if (ilk) return;
  sql += QStringLiteral(" WHERE Per_Sira_No = ?");
  p.add(kisiNo);
  db.execute(sql, p);
}

// A column of a result table as an expression: the column, or 0 when the table has none.
QString ifade(const mvx::db::Database& db, const QString& tablo, const QString& sutunAdi, const QString& onek = {}) {
  return mvx::db::columnExists(db, tablo, sutunAdi) ? onek + mvx::db::quoteIdentifier(sutunAdi) : QStringLiteral("0");
}

// What a transfer takes of a result row: the base and the four amounts. The shares of a month's
// own row (1..12) carry its entry increase; those of a difference period's row (13..22) do not.
struct Sonuc {
  Para matrah, devlet, personel, askerlik, ceza;
};

// The result rows of a table by person and month index (1..22): the first row of a key, as a seek
// finds it. One entry per person, so that thousands of persons are looked up quickly.
class Sonuclar {
 public:
  void ekle(qint32 kisi, int ay, const Sonuc& s) {
    if (ay < 1 || ay > 22) return;
    // Rows of one person often follow each other: the last person is looked up once.
    if (kisi != sonKisi_ || !sonYil_) {
      auto it = indeks_.constFind(kisi);
      if (it == indeks_.cend()) {
        if (adet_ % kBlok == 0) bloklar_.push_back(std::make_unique<Yil[]>(kBlok));
        it = indeks_.insert(kisi, adet_++);
      }
      sonKisi_ = kisi;
      sonYil_ = &yil(*it);
    }
    Yil& y = *sonYil_;
    if (y.var[size_t(ay)]) return;
    y.var[size_t(ay)] = true;
    y.ay[size_t(ay)] = s;
  }
  const Sonuc* bul(qint32 kisi, int ay) const {
    if (ay < 1 || ay > 22) return nullptr;
    const auto it = indeks_.constFind(kisi);
    if (it == indeks_.cend()) return nullptr;
    const Yil& y = yil(*it);
    return y.var[size_t(ay)] ? &y.ay[size_t(ay)] : nullptr;
  }

 private:
  struct Yil {
    std::array<Sonuc, 23> ay{};
    std::array<bool, 23> var{};
  };
  // The persons' years are kept in blocks: one allocation of a thousand bytes per person of ten
  // thousand costs the allocator more than reading their rows.
  static constexpr qsizetype kBlok = 256;
  Yil& yil(qsizetype i) const { return bloklar_[size_t(i / kBlok)][size_t(i % kBlok)]; }
  QHash<qint32, qsizetype> indeks_;
  std::vector<std::unique_ptr<Yil[]>> bloklar_;
  qsizetype adet_ = 0;
  qint32 sonKisi_ = 0;
  Yil* sonYil_ = nullptr;
};

// An amount of a result column: a number read as stored, anything else by the common reader.
Para tutarOku(const mvx::db::Statement& s, int sutun) {
  if (s.isNumber(sutun)) return Para::fromDoubleBankers(s.real(sutun));
  return MGenel::NullToCurrency(s.value(sutun));
}

// Every row of a result table of the months 1..12 and, with `farklar`, of the difference periods.
// A row is its number's only when the number's personnel row of its month is the same person as
// that of month `buAy` (the engine's identity join, Hesaplama::KaynakSorgusu): a month whose
// numbers moved on their own gives nobody another person's shares.
Sonuclar sonuclar(const mvx::db::Database& db, const QString& tablo, bool farklar, int buAy) {
  Sonuclar h;
  if (!mvx::db::tableExists(db, tablo)) return h;
  auto kolon = [&](const char* adi) { return ifade(db, tablo, QString::fromLatin1(adi), QStringLiteral("s.")); };
  const QString matrah = kolon("Per_Emekli_Matrah");
  const QString devlet = kolon("Per_EmekliKesenekDevlet");
  const QString personel = kolon("Per_EmekliKesenekPersonel");
  const QString giris = kolon("Per_GirisArtisi");
  const QString askerlik = kolon("Per_AskerlikBorcu");
  const QString silah = kolon("Per_SilahKesintisi");
  const QByteArray tabloAdi = tablo.toLatin1();
  auto oku = [&](const QString& secim, const QString& kosul) {
    // Typed reads: a hundred thousand rows of six numbers each, no value boxed on the way.
    mvx::db::Statement c(db, Hesaplama::KaynakSorgusu(true, "Per_Sira_No", secim, tabloAdi.constData(), kosul, false,
                                                      {QStringLiteral("s.Per_Ay"), QString::number(buAy)}) +
                                 QStringLiteral(" ORDER BY s.rowid"));
    while (c.next()) {
      const qint64 anahtar = c.int64(1);  // person * 32 + month
      h.ekle(qint32(anahtar / 32), int(anahtar % 32),
             {tutarOku(c, 2), tutarOku(c, 3), tutarOku(c, 4), tutarOku(c, 5), tutarOku(c, 6)});
    }
  };
  // A month's own row: its entry increase goes into both shares (added here, in the query).
  oku(QStringLiteral("s.Per_Sira_No * 32 + s.Per_Ay, %1, COALESCE(%2, 0) + COALESCE(%4, 0), "
                     "COALESCE(%3, 0) + COALESCE(%4, 0), %5, %6")
          .arg(matrah, devlet, personel, giris, askerlik, silah),
      QStringLiteral("s.Per_Ay BETWEEN 1 AND 12"));
  // A difference period's row: the shares alone.
  if (farklar)
    oku(QStringLiteral("s.Per_Sira_No * 32 + s.Per_Ay, 0, %1, %2, %3, %4").arg(devlet, personel, askerlik, silah),
        QStringLiteral("s.Per_Ay BETWEEN 13 AND 22"));
  return h;
}

// The difference periods of each calendar month: month indexes 12 + Sb_Fark_Ay.
QHash<int, QList<int>> farkAylari(const mvx::db::Database& db) {
  QHash<int, QList<int>> h;
  if (!mvx::db::tableExists(db, QStringLiteral("Sabit_Fark_Bilgileri"))) return h;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Sb_Ay, Sb_Fark_Ay FROM Sabit_Fark_Bilgileri ORDER BY Sb_Fark_Ay"));
       c.next();) {
    const int fark = int(MGenel::NullToCurrency(c.value(1)).wholePart());
    if (fark >= 1 && fark <= 10) h[int(MGenel::NullToCurrency(c.value(0)).wholePart())] << 12 + fark;
  }
  return h;
}

// The promotion rows of the working year (every row when the table keeps no year).
QString terfiYilKosulu(const Donem& donem, mvx::db::Params& p) {
  if (!mvx::db::columnExists(donem.BordroDb, kTerfiTablo, QStringLiteral("Per_Yil"))) return {};
  p.add(donem.CalismaYili.trimmed());
  return QStringLiteral(" AND TRIM(s.Per_Yil) = ?");
}

}  // namespace

const std::array<QString, kAlanSayisi>& Onekler() {
  static const std::array<QString, kAlanSayisi> o{QStringLiteral("Per_Matrah"), QStringLiteral("Per_Devlet"),
                                                  QStringLiteral("Per_Personel"), QStringLiteral("Per_Askerlik"),
                                                  QStringLiteral("Per_Ceza")};
  return o;
}

std::optional<YillikTutarlar> Oku(const mvx::db::Database& bordroDb, qint32 kisiNo) {
  return veritabani(QStringLiteral("frmEmekliKesintileriBagimsiz:KesintileriGoster"), [&]() -> std::optional<YillikTutarlar> {
    const std::optional<SonucSatiri> s =
        SonucSatiriBul(bordroDb, QStringLiteral("SELECT * FROM Personel_EmekliKesintileri WHERE Per_Sira_No = ?"), {kisiNo});
    if (!s) return std::nullopt;
    YillikTutarlar t{};
    for (int m = 1; m <= 12; ++m)
      for (int a = 0; a < kAlanSayisi; ++a) t[size_t(m - 1)][size_t(a)] = s->tutar(sutun(a, m));
    return t;
  });
}

void Kaydet(const mvx::db::Database& bordroDb, const Numaralama::Yukleme& yuklenen, qint32 kisiNo,
            const YillikTutarlar& tutarlar) {
  veritabani(QStringLiteral("frmEmekliKesintileriBagimsiz:CmdSave_Click"), [&] {
    Numaralama::KisiBirimi is(bordroDb, yuklenen, QList<qint32>{kisiNo});
    if (!is.secilenler().gecilenler.isEmpty()) throw Numaralama::NumaraKaydi(is.secilenler().gecilenler);
    satirHazirla(bordroDb, kisiNo);
    std::array<bool, 12> hepsi;
    hepsi.fill(true);
    aylariYaz(bordroDb, kisiNo, tutarlar, hepsi);
    is.commit();
  });
}

int Sil(const mvx::db::Database& bordroDb, const Numaralama::Yukleme& yuklenen, const QList<qint32>& kisiler) {
  return veritabani(QStringLiteral("frmEmekliKesintileriBagimsiz:cmdIptal_Click"), [&] {
    Numaralama::KisiBirimi is(bordroDb, yuklenen, kisiler);
    if (!is.secilenler().gecilenler.isEmpty()) throw Numaralama::NumaraKaydi(is.secilenler().gecilenler);
    int silinen = 0;
    for (qint32 no : kisiler)
      silinen += int(bordroDb.execute(QStringLiteral("DELETE FROM Personel_EmekliKesintileri WHERE Per_Sira_No = ?"), {no}));
    is.commit();
    return silinen;
  });
}

QList<Kisi> Personeller(const Donem& donem) {
  return veritabani(QStringLiteral("frmEmekliKesintileriBagimsiz:PersonelYukle"), [&] {
    QList<Kisi> l;
    for (mvx::db::Cursor c = donem.BordroDb.query(
             QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev FROM Personel_Genel WHERE Per_Ay = ? "
                            "AND COALESCE(Per_Ucretli, 0) IN (0, 4, 8) ORDER BY Per_Sira_No"),
             {donem.Ay});
         c.next();)
      l.append({qint32(MGenel::NullToCurrency(c.value(0)).wholePart()),
                MGenel::NullToTrimmedString(c.value(1)) + u' ' + MGenel::NullToTrimmedString(c.value(2)),
                MGenel::NullToTrimmedString(c.value(3))});
    return l;
  });
}

// ---- Toplayici ----

struct Toplayici::Veri {
  Kaynaklar kaynaklar;
  Sonuclar aylik, kistel;
  QHash<qint64, std::pair<Para, Para>> terfi;  // by person * 32 + month: state + increase, personal + increase
  QHash<int, QList<int>> farklar;
};

Toplayici::Toplayici(const Donem& donem, const Kaynaklar& kaynaklar) : v_(std::make_unique<Veri>()) {
  v_->kaynaklar = kaynaklar;
  const mvx::db::Database& db = donem.BordroDb;
  if (kaynaklar.maas || kaynaklar.fark) v_->aylik = sonuclar(db, kAylikTablo, kaynaklar.fark, donem.Ay);
  if (kaynaklar.kistel) v_->kistel = sonuclar(db, kKistelTablo, false, donem.Ay);
  if (kaynaklar.fark) v_->farklar = farkAylari(db);
  if (kaynaklar.terfi && mvx::db::tableExists(db, kTerfiTablo)) {
    mvx::db::Params p;
    const QString yil = terfiYilKosulu(donem, p);
    // The promotion rows of a month count for the number's person of the working month only (as
    // the results above).
    const QString sql =
        Hesaplama::KaynakSorgusu(
            true, "Per_Sira_No",
            QStringLiteral("s.Per_Ay, SUM(%1), SUM(%2), SUM(%3)")
                .arg(ifade(db, kTerfiTablo, QStringLiteral("Per_Emeklilik_20"), QStringLiteral("s.")),
                     ifade(db, kTerfiTablo, QStringLiteral("Per_Emeklilik_15"), QStringLiteral("s.")),
                     ifade(db, kTerfiTablo, QStringLiteral("Per_Artis_100_1"), QStringLiteral("s."))),
            "Personel_Terfii", QStringLiteral("1 = 1") + yil, false, {QStringLiteral("s.Per_Ay"), QString::number(donem.Ay)}) +
        QStringLiteral(" GROUP BY s.Per_Sira_No, s.Per_Ay");
    for (mvx::db::Cursor c = db.query(sql, p); c.next();) {
      const Para artis = MGenel::NullToCurrency(c.value(4));
      v_->terfi.insert(MGenel::NullToCurrency(c.value(0)).wholePart() * 32 + MGenel::NullToCurrency(c.value(1)).wholePart(),
                       {MGenel::NullToCurrency(c.value(2)) + artis, MGenel::NullToCurrency(c.value(3)) + artis});
    }
  }
}

Toplayici::~Toplayici() = default;

AyTutarlari Toplayici::ay(qint32 kisiNo, int ay) const {
  AyTutarlari t{};
  const Kaynaklar& k = v_->kaynaklar;
  auto ekle = [&t](const Sonuc& s) {
    t[Devlet] += s.devlet;
    t[Personel] += s.personel;
    t[Askerlik] += s.askerlik;
    t[Ceza] += s.ceza;
  };
  if (k.maas)
    if (const Sonuc* s = v_->aylik.bul(kisiNo, ay)) {
      t[Matrah] = s->matrah;
      ekle(*s);
    }
  if (k.terfi)
    if (auto it = v_->terfi.constFind(qint64(kisiNo) * 32 + ay); it != v_->terfi.cend()) {
      t[Devlet] += it->first;
      t[Personel] += it->second;
    }
  if (k.kistel)
    if (const Sonuc* s = v_->kistel.bul(kisiNo, ay)) {
      if (t[Matrah] == Para()) t[Matrah] = s->matrah;
      ekle(*s);
    }
  if (k.fark)
    if (const auto f = v_->farklar.constFind(ay); f != v_->farklar.cend())
      for (int farkAyi : *f)
        if (const Sonuc* s = v_->aylik.bul(kisiNo, farkAyi)) ekle(*s);
  return t;
}

AktarimSonucu Aktar(const Donem& donem, const Numaralama::Yukleme& yuklenen, const QList<qint32>& kisiler, const Kaynaklar& kaynaklar,
                    const std::array<bool, 12>& aylar, const std::function<bool(int, int)>& ilerleme) {
  return veritabani(QStringLiteral("frmEmekliKesintileriBagimsiz:HesaplardanAktar"), [&] {
    AktarimSonucu sonuc;
    const mvx::db::Database& db = donem.BordroDb;
    const Toplayici toplayici(donem, kaynaklar);
    // The persons who have a row: the others get theirs in the one statement that writes them.
    QSet<qint32> mevcut;
    for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No FROM Personel_EmekliKesintileri")); c.next();)
      mevcut.insert(qint32(MGenel::NullToCurrency(c.value(0)).wholePart()));
    static const QString ekleSql = [] {
      QString ad = QStringLiteral("INSERT INTO Personel_EmekliKesintileri (Per_Sira_No");
      QString deger = QStringLiteral("?");
      for (int a = 0; a < kAlanSayisi; ++a)
        for (int m = 1; m <= 12; ++m) {
          ad += QStringLiteral(", ") + sutun(a, m);
          deger += QStringLiteral(", ?");
        }
      return ad + QStringLiteral(") VALUES (") + deger + u')';
    }();
    // The ticked persons still at their numbers are written; the others are named as passed over.
    Numaralama::KisiBirimi is(db, yuklenen, kisiler, QStringLiteral("frmEmekliKesintileriBagimsiz:HesaplardanAktar"));
    for (const Numaralama::Kayan& k : is.secilenler().gecilenler) sonuc.hatalar << k.metin();
    // Prepared once and bound by type: the insert of a new person's row, and an update per set of
    // months written (as a bit mask).
    mvx::db::Statement ekle(db, ekleSql);
    QHash<int, std::shared_ptr<mvx::db::Statement>> guncellemeler;
    int sira = 0;
    for (qint32 kisi : is.secilenler().numaralar) {
      if (ilerleme && !ilerleme(++sira, int(kisiler.size()))) {
        sonuc.iptalEdildi = true;
        break;
      }
      YillikTutarlar t{};
      int maske = 0, ayi = 0;
      for (int m = 1; m <= 12; ++m) {
        if (!aylar[size_t(m - 1)]) continue;
        const AyTutarlari a = toplayici.ay(kisi, m);
        Para toplam;
        for (const Para& p : a) toplam += p;
        if (!(toplam > Para())) continue;
        t[size_t(m - 1)] = a;
        maske |= 1 << (m - 1);
        ++ayi;
      }
      if (ayi == 0) continue;
      // One statement per person: it writes all of the person's months or, failing, none.
      try {
        if (!mevcut.contains(kisi)) {
          int i = 1;
          ekle.bind(i++, qint64(kisi));
          for (int a = 0; a < kAlanSayisi; ++a)
            for (int m = 1; m <= 12; ++m) ekle.bind(i++, t[size_t(m - 1)][size_t(a)]);
          ekle.execute();
          mevcut.insert(kisi);
        } else {
          std::shared_ptr<mvx::db::Statement>& guncelle = guncellemeler[maske];
          if (!guncelle) {
            QString sql = QStringLiteral("UPDATE Personel_EmekliKesintileri SET ");
            for (int m = 1; m <= 12; ++m)
              if (maske & (1 << (m - 1)))
                for (int a = 0; a < kAlanSayisi; ++a) sql += sutun(a, m) + QStringLiteral(" = ?, ");
            sql.chop(2);
            sql += QStringLiteral(" WHERE Per_Sira_No = ?");
            guncelle = std::make_shared<mvx::db::Statement>(db, sql);
          }
          int i = 1;
          for (int m = 1; m <= 12; ++m)
            if (maske & (1 << (m - 1)))
              for (int a = 0; a < kAlanSayisi; ++a) guncelle->bind(i++, t[size_t(m - 1)][size_t(a)]);
          guncelle->bind(i, qint64(kisi));
          guncelle->execute();
        }
        ++sonuc.yazilanKisi;
        sonuc.yazilanAy += ayi;
      } catch (const std::exception& e) {
        sonuc.hatalar << QStringLiteral("%1: %2").arg(kisi).arg(HataMetni(e));
      }
    }
    is.commit();
    return sonuc;
  });
}

// ---- the person's view ----

std::array<KisiAyi, 12> KisiKesenekleri(const Donem& donem, qint32 kisiNo, const Kaynaklar& kaynaklar, int sonAy) {
  return veritabani(QStringLiteral("frmEmekliKesintileriPersonel:KesenekleriGoster"), [&] {
    std::array<KisiAyi, 12> aylar{};
    const Kesintiler::Kaynaklar k(donem);
    QHash<int, QList<int>> farklar;
    if (kaynaklar.fark) farklar = farkAylari(donem.BordroDb);
    for (int m = 1; m <= std::min(sonAy, 12); ++m) {
      KisiAyi& a = aylar[size_t(m - 1)];
      auto ekle = [&a](const SonucSatiri& s) {
        a[kDevlet] += s.tutar(QStringLiteral("Per_EmekliKesenekDevlet"));
        a[kPersonel] += s.tutar(QStringLiteral("Per_EmekliKesenekPersonel"));
        a[kGirisArtisi] += s.tutar(QStringLiteral("Per_GirisArtisKesintisi"));
        a[kHizmetBorcu] += s.tutar(QStringLiteral("Per_AskerlikBorcu"));
        a[kCeza] += s.tutar(QStringLiteral("Per_SilahKesintisi"));
      };
      if (kaynaklar.maas)
        if (const auto s = k.sonucSatiri(kAylikTablo, kisiNo, m)) ekle(*s);
      if (kaynaklar.terfi)
        for (const SonucSatiri& s : k.terfiSatirlari(kisiNo, m, true)) {
          a[kDevlet] += s.tutar(QStringLiteral("Per_Emeklilik_20"));
          a[kPersonel] += s.tutar(QStringLiteral("Per_Emeklilik_15"));
          a[kArtis100] += s.tutar(QStringLiteral("Per_Artis_100_2"));
        }
      if (kaynaklar.kistel)
        if (const auto s = k.sonucSatiri(kKistelTablo, kisiNo, m)) ekle(*s);
      for (int farkAyi : farklar.value(m))
        if (const auto s = k.sonucSatiri(kAylikTablo, kisiNo, farkAyi)) ekle(*s);
    }
    return aylar;
  });
}

Para KisiAyToplami(const KisiAyi& ay) {
  Para t;
  for (int i = kPersonel; i < kKisiSutunSayisi; ++i) t += ay[size_t(i)];
  return t;
}

// ---- every person's view ----

KisiYili KisiYiliOku(const Donem& donem, qint32 kisiNo, int sonAy) {
  return veritabani(QStringLiteral("frmTopluEmekliKesintileri:KisiKesenekleriniGoster"), [&] {
    KisiYili y;
    const Kesintiler::Kaynaklar k(donem);
    const QHash<int, QList<int>> farklar = farkAylari(donem.BordroDb);
    for (int m = 1; m <= std::min(sonAy, 12); ++m) {
      const size_t i = size_t(m - 1);
      auto ekle = [&](const SonucSatiri& s, int kaynak) {
        const Para devlet = s.tutar(QStringLiteral("Per_EmekliKesenekDevlet"));
        const Para kisi = s.tutar(QStringLiteral("Per_EmekliKesenekPersonel"));
        y.devlet[i][size_t(kaynak)] += devlet;
        y.kisi[i][size_t(kaynak)] += kisi;
        y.toplam[i][tDevlet] += devlet;
        y.toplam[i][tKisi] += kisi;
        y.toplam[i][tGirisArtis] += s.tutar(QStringLiteral("Per_GirisArtisKesintisi"));
      };
      if (const auto s = k.sonucSatiri(kAylikTablo, kisiNo, m)) ekle(*s, kMaas);
      for (int farkAyi : farklar.value(m))
        if (const auto s = k.sonucSatiri(kAylikTablo, kisiNo, farkAyi)) ekle(*s, kFark);
      if (const auto s = k.sonucSatiri(kKistelTablo, kisiNo, m)) ekle(*s, kKistel);
      for (const SonucSatiri& s : k.terfiSatirlari(kisiNo, m, true)) {
        const Para devlet = s.tutar(QStringLiteral("Per_Emeklilik_20"));
        const Para kisi = s.tutar(QStringLiteral("Per_Emeklilik_15"));
        y.devlet[i][kTerfi] += devlet;
        y.kisi[i][kTerfi] += kisi;
        y.toplam[i][tDevlet] += devlet;
        y.toplam[i][tKisi] += kisi;
        y.toplam[i][tArtis100] += s.tutar(QStringLiteral("Per_Artis_100_2"));
      }
    }
    return y;
  });
}

}  // namespace EmekliKesintileri
