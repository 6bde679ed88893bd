// Saving a month's constants and copying them into other months of the same payroll database.

#include "constants/SabitKaydet.h"

#include <algorithm>
#include <stdexcept>

#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Sabitler {

namespace {

namespace db = mvx::db;

// Writes the named columns into month `ay`; a row added gets its four approval flags False.
bool satirYaz(const db::Database& db, const AySabitleri& d, int ay) {
  // A copy, so that one set of values can be written into several months; whatever month the
  // record carried is replaced.
  SabitBilgileri k = d.kayit;
  k.Sb_Ay = ay;
  // The loaded paymaster is passed along each time, so a column list naming his number is always
  // checked against him.
  return AySatiriYaz(db, k, d.sutunlar, &d.mutemet);
}

void aylikBantlariYaz(const db::Database& db, const AySabitleri& d, int ay) {
  // A table without a value is left as stored. One that holds an empty list is still handed to its
  // writer.
  if (d.vergiDilimleri) GelirVergisiDilimleriYaz(db, ay, *d.vergiDilimleri);
  if (d.lojmanTazminatlari) LojmanTazminatlariYaz(db, ay, *d.lojmanTazminatlari);
  if (d.emekliTazminatOranlari) EmekliTazminatOranlariYaz(db, ay, *d.emekliTazminatOranlari);
  if (d.gostergeler) GostergeleriYaz(db, ay, *d.gostergeler);
}

}  // namespace

KayitSonucu AySabitleriniKaydet(const db::Database& bordroDb, const db::Database& sabitDb, int kurumNo, int ay,
                                const AySabitleri& degerler) {
  if (!GecerliAy(ay)) throw std::invalid_argument("month index outside 1..22");
  KayitSonucu sonuc;
  // The month's part and the shared database's part are one transaction over both files.
  const bool ortak = degerler.mebsisNo || degerler.sozlesmeYilOranlari;
  // The shared database joins the transaction only when something is to be written to it; a save
  // of month values alone does not involve that file.
  db::UnitOfWork is(ortak ? std::vector<db::Database>{bordroDb, sabitDb} : std::vector<db::Database>{bordroDb});
  sonuc.yeniSatir = satirYaz(bordroDb, degerler, ay);
  aylikBantlariYaz(bordroDb, degerler, ay);
  // These two tables are written only by this save. AylaraAktar does not carry them, so the target
  // months keep their own.
  if (degerler.ozelKesintiler) OzelKesintilerYaz(bordroDb, ay, *degerler.ozelKesintiler);
  if (degerler.digerKesintiAdlari) DigerKesintiAdlariYaz(bordroDb, ay, *degerler.digerKesintiAdlari);
  if (ortak) {
    if (degerler.mebsisNo) {
      // The institution as loaded, still under its number (else nothing of it is written).
      const Numaralama::KurumTuru kurum(sabitDb, degerler.kurum, kurumNo);
      // `kurum` stays alive until the end of this block and so covers the update. An empty code is
      // still a value and overwrites the stored one; only a missing mebsisNo leaves it alone.
      sabitDb.execute(QStringLiteral("UPDATE Okullar SET OkulMebsisNo = ? WHERE OkulNo = ?"),
                      {degerler.mebsisNo->trimmed(), kurumNo});
    }
    if (degerler.sozlesmeYilOranlari) SozlesmeYilOranlariYaz(sabitDb, *degerler.sozlesmeYilOranlari);
  }
  is.commit();
  return sonuc;
}

void AySabitleriniSil(const db::Database& bordroDb, int ay) {
  db::UnitOfWork is(bordroDb);
  // Removes the month's row alone. The band tables keep their rows for the month, and
  // AyGorunumuOku would still read them.
  bordroDb.execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay});
  is.commit();
}

AyGorunumu AyGorunumuOku(const db::Database& bordroDb, const db::Database& sabitDb, int kurumNo, int ay) {
  AyGorunumu g;
  g.mutemet.kusak = Numaralama::Kusak(bordroDb);  // before the row: a move between the two is seen
  g.satir = SabitBilgileriOku(bordroDb, ay);
  // Without a row, or with the number 0, no person is loaded and the list stays empty.
  if (const qint32 no = g.satir ? qint32(g.satir->Sb_MutemetPersonelNo.wholePart()) : 0; no != 0)
    g.mutemet.kisiler = Numaralama::KisiYukle(bordroDb, no, ay).kisiler;
  g.vergiDilimleri = GelirVergisiDilimleriOku(bordroDb, ay);
  g.lojmanTazminatlari = LojmanTazminatlariOku(bordroDb, ay);
  g.emekliTazminatOranlari = EmekliTazminatOranlariOku(bordroDb, ay);
  g.ozelKesintiler = OzelKesintilerOku(bordroDb, ay);
  g.digerKesintiAdlari = DigerKesintiAdlariOku(bordroDb, ay);
  g.kurum.kusak = Numaralama::Kusak(sabitDb);  // before the row: a move between the two is seen
  db::Cursor okul = sabitDb.query(QStringLiteral("SELECT OkulAdi, OkulMebsisNo FROM Okullar WHERE OkulNo = ?"), {kurumNo});
  if (okul.next()) {
    g.kurumAdi = okul.value(0).toString().trimmed();
    g.mebsisNo = okul.value(1).toString().trimmed();
    // The name goes in here as stored, untrimmed, unlike g.kurumAdi, which is for showing. When
    // the institution is not listed, the list stays empty.
    g.kurum.kurumlar.append({kurumNo, okul.value(0).toString()});
  }
  if (db::tableExists(sabitDb, QStringLiteral("SozlesmeYilOranlari")))
    g.sozlesmeYilOranlari = SozlesmeYilOranlariOku(sabitDb);
  return g;
}

QStringList YazilanFarklari(const AyGorunumu& simdi, const AyGorunumu& once, const AySabitleri& yazilan) {
  QStringList farklar;
  QStringList sutunlar;
  // The month is the key of the row, not a value that someone could have changed, so it is left
  // out of the comparison.
  for (const QString& s : yazilan.sutunlar)
    if (s.compare(QLatin1String("Sb_Ay"), Qt::CaseInsensitive) != 0) sutunlar << s;
  // When neither view has a row there is nothing to compare.
  if (!sutunlar.isEmpty() && (simdi.satir || once.satir)) {
    if (!simdi.satir) {
      farklar << sutunlar;  // the row was deleted since
    } else {
      const SabitBilgileri bos{};
      // A row added since the first view is compared with a blank record, so just its columns that
      // differ from 0, empty or false are named.
      farklar << SabitBaglantisi().differences(once.satir ? *once.satir : bos, *simdi.satir, sutunlar);
    }
  }
  // A changed table counts only if this save would write it; a change elsewhere is no conflict for
  // the caller.
  const auto tablo = [&](bool yazilir, bool farkli, const char* ad) {
    if (yazilir && farkli) farklar << QString::fromLatin1(ad);
  };
  tablo(yazilan.vergiDilimleri.has_value(), simdi.vergiDilimleri != once.vergiDilimleri,
        "Sabit_Gelir_Vergisi_Dilimleri");
  tablo(yazilan.lojmanTazminatlari.has_value(), simdi.lojmanTazminatlari != once.lojmanTazminatlari,
        "Sabit_Lojman_Tazminatlari");
  tablo(yazilan.emekliTazminatOranlari.has_value(), simdi.emekliTazminatOranlari != once.emekliTazminatOranlari,
        "Sabit_Emekli_Tazminat_Oranlari");
  tablo(yazilan.ozelKesintiler.has_value(), simdi.ozelKesintiler != once.ozelKesintiler, "Sabit_Ozel_Kesintiler");
  tablo(yazilan.digerKesintiAdlari.has_value(), simdi.digerKesintiAdlari != once.digerKesintiAdlari,
        "Sabit_Diger_Kesinti_Isimleri");
  // AyGorunumuOku trims the code, so a difference in surrounding blanks alone does not show up
  // here.
  tablo(yazilan.mebsisNo.has_value(), simdi.mebsisNo != once.mebsisNo, "Okullar");
  tablo(yazilan.sozlesmeYilOranlari.has_value(), simdi.sozlesmeYilOranlari != once.sozlesmeYilOranlari,
        "SozlesmeYilOranlari");
  return farklar;
}

HedefSonucu HedefiIsle(int hedef, const std::function<void()>& is) {
  // Starts as failed and turns to done only once `is` has returned, so an exception at any point
  // leaves the failure standing.
  HedefSonucu s{hedef, HedefDurumu::Hata, {}};
  try {
    is();
    s.durum = HedefDurumu::Yapildi;
  } catch (const db::DbError& e) {
    // The database error has a handler of its own ahead of the general one, because it brings a
    // text meant for the user.
    s.aciklama = e.userMessage();
  } catch (const std::exception& e) {
    s.aciklama = QStringLiteral("Aktarım yapılamadı: %1").arg(QString::fromUtf8(e.what()));
  }
  return s;
}

AktarimRaporu AylaraAktar(const db::Database& bordroDb, int kaynakAy, const QList<int>& hedefAylar,
                          const AySabitleri& degerler) {
  QList<int> aylar = hedefAylar;
  // std::unique drops only neighbouring duplicates, so the sort must come first: 5, 3, 5 becomes
  // 3, 5, 5 and then 3, 5.
  std::sort(aylar.begin(), aylar.end());
  aylar.erase(std::unique(aylar.begin(), aylar.end()), aylar.end());

  AktarimRaporu rapor;
  for (int ay : aylar) {
    HedefSonucu s{ay, HedefDurumu::Hata, {}};
    if (!GecerliAy(ay)) {
      s.aciklama = QStringLiteral("Geçersiz ay: %1").arg(ay);
    } else if (ay == kaynakAy) {
      // Reported as skipped, not as failed, and nothing is written.
      s.durum = HedefDurumu::Atlandi;
      s.aciklama = QStringLiteral("Sabit bilgiler aynı aya aktarılmaz.");
    } else {
      s = HedefiIsle(ay, [&] {
        // Each month has its own unit of work inside HedefiIsle. With targets 3, 4 and 5, a
        // failure in 4 leaves 3 committed, and 5 is still tried.
        db::UnitOfWork is(bordroDb);
        satirYaz(bordroDb, degerler, ay);
        aylikBantlariYaz(bordroDb, degerler, ay);
        // This part is copied from the stored rows of kaynakAy, whereas the columns and bands
        // above come from `degerler`, which may differ from what that month has stored.
        TazminatIsimleriniKopyala(bordroDb, kaynakAy, ay);
        is.commit();
      });
    }
    rapor.push_back(s);
  }
  return rapor;
}

Numaralama::Yukleme MutemetYuklemesi(const db::Database& bordroDb, qint32 no, int ay,
                                     const Numaralama::Yukleme& yuklenen) {
  // The number 0 means no paymaster, so there is no person to load.
  if (no == 0) return {Numaralama::Kusak(bordroDb), {}};
  // For an unchanged number the person as first loaded is returned. Loading him again would take
  // the present state as the starting point and hide a change made since the screen was opened.
  if (!yuklenen.kisiler.isEmpty() && yuklenen.kisiler.front().siraNo == no) return yuklenen;
  // A newly chosen number has no earlier load to go by, so the person is read now, for the month
  // `ay`.
  return Numaralama::KisiYukle(bordroDb, no, ay);
}

}  // namespace Sabitler
