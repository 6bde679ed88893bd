#include "runs/FarkKurulumu.h"

#include <QSet>
#include <QStringList>

#include "closing/SabitAktar.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "runs/HesapKisileri.h"
#include "common/NumaraKusagi.h"

namespace FarkMaas {

namespace db = mvx::db;

namespace {
const QString kRutin = QStringLiteral("frmFarkMaas:SabitAktar");
}

const QStringList& TemizlenenPersonelSutunlari() {
  static const QStringList s{QStringLiteral("Per_Toplam_Rapor_Gun"),   QStringLiteral("Per_Bu_Ay_Rapor_Gun"),
                             QStringLiteral("Per_Icra"),               QStringLiteral("Per_Icra_Top"),
                             QStringLiteral("Per_Ozel_Sigorta"),       QStringLiteral("Per_Ozel_Sigorta_Top"),
                             QStringLiteral("Per_Ozel_Sigorta_Odenen"), QStringLiteral("Per_Askerlik_Borcu"),
                             QStringLiteral("Per_Askerlik_Borcu_Top"), QStringLiteral("Per_Askerlik_Odenen")};
  return s;
}

int PersonelAktar(const db::Database& bordroDb, int esasAy, int hedefAy) {
  const qint64 kaynak =
      bordroDb.lookup(QStringLiteral("SELECT count(*) FROM Personel_Genel WHERE Per_Ay = ?"), {esasAy}).toLongLong();
  if (kaynak == 0) return 0;
  const std::optional<db::TableInfo> tablo = db::readTable(bordroDb, QStringLiteral("Personel_Genel"));
  if (!tablo) throw IsHatasi(QStringLiteral("Personel_Genel tablosu bulunamadı."), QStringLiteral("frmFarkMaas:PersonelAktar"));
  QStringList hedef, kaynakIfade;
  for (const db::ColumnInfo& c : tablo->columns) {
    if (c.type == db::ColumnType::Counter) continue;
    const QString ad = db::quoteIdentifier(c.name);
    hedef << ad;
    if (c.name.compare(QLatin1String("Per_Ay"), Qt::CaseInsensitive) == 0)
      kaynakIfade << QStringLiteral("?1");
    else if (TemizlenenPersonelSutunlari().contains(c.name, Qt::CaseInsensitive))
      kaynakIfade << QStringLiteral("0");
    else
      kaynakIfade << ad;
  }
  bordroDb.execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Ay = ?"), {hedefAy});
  return int(bordroDb.execute(QStringLiteral("INSERT INTO Personel_Genel (%1) SELECT %2 FROM Personel_Genel "
                                             "WHERE Per_Ay = ?2 ORDER BY Per_Sira_No")
                                  .arg(hedef.join(u','), kaynakIfade.join(u',')),
                              {hedefAy, esasAy}));
}

qint64 EskiHesapSayisi(const db::Database& bordroDb, int farkNo, const QList<qint32>& kalacaklar) {
  QSet<qint32> kalan(kalacaklar.begin(), kalacaklar.end());
  qint64 n = 0;
  for (db::Cursor c = bordroDb.query(QStringLiteral("SELECT Per_Sira_No FROM Personel_Aylik_Hesap WHERE Per_Ay = ?"),
                                     {farkNo + 12});
       c.next();)
    if (!kalan.contains(qint32(c.value(0).toLongLong()))) ++n;
  return n;
}

void FarkHazirla(const Donem& donem, const KurulumIstegi& istek) {
  if (istek.farkNo < 1 || istek.farkNo > kFarkSayisi || istek.esasAy < 1 || istek.esasAy > 12)
    throw IsHatasi(QStringLiteral("Fark sırası ya da esas ayı geçersiz."), kRutin);
  const db::Database& bordro = donem.BordroDb;
  if (!bordro.lookup(QStringLiteral("SELECT 1 FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {istek.esasAy}).isValid())
    throw IsHatasi(Module_Ortak::AyAdiGetir(istek.esasAy) + QStringLiteral(" ayının sabit bilgileri oluşturulmamış !"),
                   kRutin);
  const int hedef = istek.farkNo + 12;
  try {
    // The difference period's month is made from its base month.
    const Numaralama::YazmaTuru devir(bordro, Numaralama::Birim::Devir);
    db::UnitOfWork is(bordro);
    FarkBilgisiniKaydet(bordro, istek.farkNo, istek.esasAy, istek.aciklama, istek.gun);
    Kapanis::AyiKopyala(bordro, istek.esasAy, hedef);
    KatsayilariKaydet(bordro, KatsayiHedefi::Fark, hedef, istek.katsayilar);
    KatsayilariKaydet(bordro, KatsayiHedefi::Sabit, hedef, istek.katsayilar);
    PersonelAktar(bordro, istek.esasAy, hedef);
    if (istek.eskiHesaplarinKalacaklari) {
      // The listed persons, sorted inside the unit: each is kept at his number now.
      const Numaralama::Secilenler s =
          Numaralama::ListeDenetle(bordro, istek.yukleme, *istek.eskiHesaplarinKalacaklari, kRutin);
      QSet<qint32> kalan(s.numaralar.begin(), s.numaralar.end());
      for (const Numaralama::Kayan& k : s.gecilenler)
        if (k.simdikiNo) kalan.insert(*k.simdikiNo);
      // Old results of persons the officer did not tick are deleted: rows read inside this unit.
      const Numaralama::YazmaTuru icOkunan(bordro, Numaralama::Birim::IcOkunan);
      QList<qint32> silinecek;
      for (db::Cursor c = bordro.query(QStringLiteral("SELECT Per_Sira_No FROM Personel_Aylik_Hesap WHERE Per_Ay = ?"),
                                       {hedef});
           c.next();) {
        const qint32 no = qint32(c.value(0).toLongLong());
        if (!kalan.contains(no)) silinecek << no;
      }
      for (qint32 no : silinecek)
        bordro.execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap WHERE Per_Ay = ? AND Per_Sira_No = ?"), {hedef, no});
    }
    is.commit();
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin);
  }
}

MaasHesabi::HesapRaporu KurumFarkHesabi(const Donem& donem, const KurulumIstegi& kurulum,
                                        const MaasHesabi::HesapIstegi& hesap, mvx::liste::ListeIlerleme& ilerleme) {
  FarkHazirla(donem, kurulum);
  MaasHesabi::HesapIstegi istek = hesap;
  istek.tur = Hesaplama::HesapTuru::Fark;
  istek.ay = kurulum.farkNo + 12;
  istek.esasAy = kurulum.esasAy;
  istek.kisiler.clear();
  // The list is made here: the run acts on its persons as read now.
  istek.yukleme = Numaralama::AyYukle(donem.BordroDb, kurulum.esasAy);
  for (const MaasHesabi::ListeKisisi& k : MaasHesabi::FarkKisileri(donem, kurulum.esasAy, false))
    if (!k.sabit) istek.kisiler << MaasHesabi::HesapKisisi{k.no, k.adSoyad};
  if (istek.kisiler.isEmpty()) return {};
  return MaasHesabi::Hesapla(donem, istek, ilerleme);
}

}  // namespace FarkMaas
