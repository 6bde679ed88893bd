// Saving a month's constants and copying them into other months of the same payroll database.

#include "constants/SabitKaydet.h"

#include <algorithm>
#include <stdexcept>

#include "platform/db/DbError.h"
#include "platform/db/UnitOfWork.h"

namespace Sabitler {

namespace {

namespace db = mvx::db;

// Writes the named columns into month `ay`; a row added gets its four approval flags False.
bool satirYaz(const db::Database& db, const AySabitleri& d, int ay) {
  SabitBilgileri k = d.kayit;
  k.Sb_Ay = ay;
  return AySatiriYaz(db, k, d.sutunlar);
}

void aylikBantlariYaz(const db::Database& db, const AySabitleri& d, int ay) {
  GelirVergisiDilimleriYaz(db, ay, d.vergiDilimleri);
  LojmanTazminatlariYaz(db, ay, d.lojmanTazminatlari);
  EmekliTazminatOranlariYaz(db, ay, d.emekliTazminatOranlari);
  if (d.gostergeler) GostergeleriYaz(db, ay, *d.gostergeler);
}

}  // namespace

KayitSonucu AySabitleriniKaydet(const db::Database& bordroDb, const db::Database& sabitDb, int kurumNo, int ay,
                                const AySabitleri& degerler) {
  if (!GecerliAy(ay)) throw std::invalid_argument("month index outside 1..22");
  KayitSonucu sonuc;
  {
    db::UnitOfWork is(bordroDb);
    sonuc.yeniSatir = satirYaz(bordroDb, degerler, ay);
    aylikBantlariYaz(bordroDb, degerler, ay);
    OzelKesintilerYaz(bordroDb, ay, degerler.ozelKesintiler);
    DigerKesintiAdlariYaz(bordroDb, ay, degerler.digerKesintiAdlari);
    is.commit();
  }
  if (degerler.mebsisNo || degerler.sozlesmeYilOranlari) {
    db::UnitOfWork is(sabitDb);
    if (degerler.mebsisNo)
      sabitDb.execute(QStringLiteral("UPDATE Okullar SET OkulMebsisNo = ? WHERE OkulNo = ?"),
                      {degerler.mebsisNo->trimmed(), kurumNo});
    if (degerler.sozlesmeYilOranlari) SozlesmeYilOranlariYaz(sabitDb, *degerler.sozlesmeYilOranlari);
    is.commit();
  }
  return sonuc;
}

HedefSonucu HedefiIsle(int hedef, const std::function<void()>& is) {
  HedefSonucu s{hedef, HedefDurumu::Hata, {}};
  try {
    is();
    s.durum = HedefDurumu::Yapildi;
  } catch (const db::DbError& e) {
    s.aciklama = e.userMessage();
  } catch (const std::exception& e) {
    s.aciklama = QStringLiteral("Aktarım yapılamadı: %1").arg(QString::fromUtf8(e.what()));
  }
  return s;
}

AktarimRaporu AylaraAktar(const db::Database& bordroDb, int kaynakAy, const QList<int>& hedefAylar,
                          const AySabitleri& degerler) {
  QList<int> aylar = hedefAylar;
  std::sort(aylar.begin(), aylar.end());
  aylar.erase(std::unique(aylar.begin(), aylar.end()), aylar.end());

  AktarimRaporu rapor;
  for (int ay : aylar) {
    HedefSonucu s{ay, HedefDurumu::Hata, {}};
    if (!GecerliAy(ay)) {
      s.aciklama = QStringLiteral("Geçersiz ay: %1").arg(ay);
    } else if (ay == kaynakAy) {
      s.durum = HedefDurumu::Atlandi;
      s.aciklama = QStringLiteral("Sabit bilgiler aynı aya aktarılmaz.");
    } else {
      s = HedefiIsle(ay, [&] {
        db::UnitOfWork is(bordroDb);
        satirYaz(bordroDb, degerler, ay);
        aylikBantlariYaz(bordroDb, degerler, ay);
        TazminatIsimleriniKopyala(bordroDb, kaynakAy, ay);
        is.commit();
      });
    }
    rapor.push_back(s);
  }
  return rapor;
}

}  // namespace Sabitler
