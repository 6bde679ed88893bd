#include "deductions/EmekliKesintileri.h"

#include <QHash>
#include <QSet>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "deductions/KesintiKaynaklari.h"
#include "payrolls/SonucSatiri.h"
#include "platform/db/Schema.h"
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
QString ifade(const mvx::db::Database& db, const QString& tablo, const QString& sutunAdi) {
  return mvx::db::columnExists(db, tablo, sutunAdi) ? mvx::db::quoteIdentifier(sutunAdi) : QStringLiteral("0");
}

struct Anahtar {
  qint32 kisi;
  int ay;
  bool operator==(const Anahtar&) const = default;
};
size_t qHash(const Anahtar& a, size_t tohum = 0) { return ::qHash(qint64(a.kisi) * 64 + a.ay, tohum); }

// The columns a transfer reads of a result row.
struct Sonuc {
  Para matrah, devlet, personel, giris, askerlik, ceza;
};

// Every row of a result table under its key (the first row of a key, as a seek finds it).
QHash<Anahtar, Sonuc> sonuclar(const mvx::db::Database& db, const QString& tablo) {
  QHash<Anahtar, Sonuc> h;
  if (!mvx::db::tableExists(db, tablo)) return h;
  const QString sql =
      QStringLiteral("SELECT Per_Sira_No, Per_Ay, %1, %2, %3, %4, %5, %6 FROM %7 ORDER BY rowid")
          .arg(ifade(db, tablo, QStringLiteral("Per_Emekli_Matrah")), ifade(db, tablo, QStringLiteral("Per_EmekliKesenekDevlet")),
               ifade(db, tablo, QStringLiteral("Per_EmekliKesenekPersonel")), ifade(db, tablo, QStringLiteral("Per_GirisArtisi")),
               ifade(db, tablo, QStringLiteral("Per_AskerlikBorcu")), ifade(db, tablo, QStringLiteral("Per_SilahKesintisi")),
               mvx::db::quoteIdentifier(tablo));
  for (mvx::db::Cursor c = db.query(sql); c.next();) {
    const Anahtar a{qint32(MGenel::NullToCurrency(c.value(0)).wholePart()), int(MGenel::NullToCurrency(c.value(1)).wholePart())};
    if (h.contains(a)) continue;
    h.insert(a, {MGenel::NullToCurrency(c.value(2)), MGenel::NullToCurrency(c.value(3)), MGenel::NullToCurrency(c.value(4)),
                 MGenel::NullToCurrency(c.value(5)), MGenel::NullToCurrency(c.value(6)), MGenel::NullToCurrency(c.value(7))});
  }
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
  return QStringLiteral(" AND TRIM(Per_Yil) = ?");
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

void Kaydet(const mvx::db::Database& bordroDb, qint32 kisiNo, const YillikTutarlar& tutarlar) {
  veritabani(QStringLiteral("frmEmekliKesintileriBagimsiz:CmdSave_Click"), [&] {
    mvx::db::UnitOfWork is(bordroDb);
    satirHazirla(bordroDb, kisiNo);
    std::array<bool, 12> hepsi;
    hepsi.fill(true);
    aylariYaz(bordroDb, kisiNo, tutarlar, hepsi);
    is.commit();
  });
}

int Sil(const mvx::db::Database& bordroDb, const QList<qint32>& kisiler) {
  return veritabani(QStringLiteral("frmEmekliKesintileriBagimsiz:cmdIptal_Click"), [&] {
    mvx::db::UnitOfWork is(bordroDb);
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
  QHash<Anahtar, Sonuc> aylik, kistel;
  QHash<Anahtar, std::pair<Para, Para>> terfi;  // state + increase, personal + increase
  QHash<int, QList<int>> farklar;
};

Toplayici::Toplayici(const Donem& donem, const Kaynaklar& kaynaklar) : v_(std::make_unique<Veri>()) {
  v_->kaynaklar = kaynaklar;
  const mvx::db::Database& db = donem.BordroDb;
  if (kaynaklar.maas || kaynaklar.fark) v_->aylik = sonuclar(db, kAylikTablo);
  if (kaynaklar.kistel) v_->kistel = sonuclar(db, kKistelTablo);
  if (kaynaklar.fark) v_->farklar = farkAylari(db);
  if (kaynaklar.terfi && mvx::db::tableExists(db, kTerfiTablo)) {
    mvx::db::Params p;
    const QString yil = terfiYilKosulu(donem, p);
    const QString sql = QStringLiteral("SELECT Per_Sira_No, Per_Ay, SUM(%1), SUM(%2), SUM(%3) FROM Personel_Terfii "
                                       "WHERE 1 = 1%4 GROUP BY Per_Sira_No, Per_Ay")
                            .arg(ifade(db, kTerfiTablo, QStringLiteral("Per_Emeklilik_20")),
                                 ifade(db, kTerfiTablo, QStringLiteral("Per_Emeklilik_15")),
                                 ifade(db, kTerfiTablo, QStringLiteral("Per_Artis_100_1")), yil);
    for (mvx::db::Cursor c = db.query(sql, p); c.next();) {
      const Para artis = MGenel::NullToCurrency(c.value(4));
      v_->terfi.insert({qint32(MGenel::NullToCurrency(c.value(0)).wholePart()), int(MGenel::NullToCurrency(c.value(1)).wholePart())},
                       {MGenel::NullToCurrency(c.value(2)) + artis, MGenel::NullToCurrency(c.value(3)) + artis});
    }
  }
}

Toplayici::~Toplayici() = default;

AyTutarlari Toplayici::ay(qint32 kisiNo, int ay) const {
  AyTutarlari t{};
  const Kaynaklar& k = v_->kaynaklar;
  auto ekle = [&t](const Sonuc& s, bool girisli) {
    t[Devlet] += s.devlet + (girisli ? s.giris : Para());
    t[Personel] += s.personel + (girisli ? s.giris : Para());
    t[Askerlik] += s.askerlik;
    t[Ceza] += s.ceza;
  };
  if (k.maas)
    if (auto it = v_->aylik.constFind({kisiNo, ay}); it != v_->aylik.cend()) {
      t[Matrah] = it->matrah;
      ekle(*it, true);
    }
  if (k.terfi)
    if (auto it = v_->terfi.constFind({kisiNo, ay}); it != v_->terfi.cend()) {
      t[Devlet] += it->first;
      t[Personel] += it->second;
    }
  if (k.kistel)
    if (auto it = v_->kistel.constFind({kisiNo, ay}); it != v_->kistel.cend()) {
      if (t[Matrah] == Para()) t[Matrah] = it->matrah;
      ekle(*it, true);
    }
  if (k.fark)
    for (int farkAyi : v_->farklar.value(ay))
      if (auto it = v_->aylik.constFind({kisiNo, farkAyi}); it != v_->aylik.cend()) ekle(*it, false);
  return t;
}

AktarimSonucu Aktar(const Donem& donem, const QList<qint32>& kisiler, const Kaynaklar& kaynaklar,
                    const std::array<bool, 12>& aylar, const std::function<bool(int, int)>& ilerleme) {
  return veritabani(QStringLiteral("frmEmekliKesintileriBagimsiz:HesaplardanAktar"), [&] {
    AktarimSonucu sonuc;
    const mvx::db::Database& db = donem.BordroDb;
    const Toplayici toplayici(donem, kaynaklar);
    mvx::db::UnitOfWork is(db);
    int sira = 0;
    for (qint32 kisi : kisiler) {
      if (ilerleme && !ilerleme(++sira, int(kisiler.size()))) {
        sonuc.iptalEdildi = true;
        break;
      }
      YillikTutarlar t{};
      std::array<bool, 12> yazilacak{};
      int ayi = 0;
      for (int m = 1; m <= 12; ++m) {
        if (!aylar[size_t(m - 1)]) continue;
        const AyTutarlari a = toplayici.ay(kisi, m);
        Para toplam;
        for (const Para& p : a) toplam += p;
        if (!(toplam > Para())) continue;
        t[size_t(m - 1)] = a;
        yazilacak[size_t(m - 1)] = true;
        ++ayi;
      }
      if (ayi == 0) continue;
      try {
        mvx::db::UnitOfWork kisiIsi(db);
        satirHazirla(db, kisi);
        aylariYaz(db, kisi, t, yazilacak);
        kisiIsi.commit();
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
