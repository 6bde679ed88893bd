#include "closing/YilSonu.h"

#include <QDir>
#include <QFile>

#include "closing/Kopyalama.h"
#include "closing/PersonelDevri.h"
#include "common/ArkaPlanIsi.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/ClsGenelParametreler.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "schema/VeriKontrolu.h"
#include "common/NumaraKusagi.h"

namespace Kapanis {

namespace {

using mvx::db::Cursor;
using mvx::db::Database;

const QString kYeniUzanti = QStringLiteral(".yeni");

// The database built aside and its journals: a stale journal beside a fresh copy would be rolled
// into it.
void geciciyiSil(const QString& gecici) {
  for (const char* ek : {"", "-journal", "-wal", "-shm"}) QFile::remove(gecici + QString::fromLatin1(ek));
}

}  // namespace

void SabitBilgileriAktar(const Database& eski, const Database& yeni, int ay, int yeniYil,
                         mvx::liste::ListeIlerleme& ilerleme) {
  const QString adim = QStringLiteral("Sabit Bilgileri Aktarılıyor");
  ilerleme.kisi(adim, 0);
  // The month's constants: one row for January, also without a December row.
  yeni.execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 1"));
  QVariantMap ozel{{QStringLiteral("Sb_Ay"), 1}};
  if (yeniYil == 2021) {
    // The minimum wage of 2021, fixed into the new January.
    ozel.insert(QStringLiteral("Sb_AsgariUcretBrutTutar"), 3577.5);
    ozel.insert(QStringLiteral("Sb_SGKAsgariUcret"), 3577.5);
  }
  const QVariant ilk = eski.lookup(QStringLiteral("SELECT MIN(rowid) FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay});
  if (mvx::common::bosMu(ilk))
    SatirEkle(yeni, QStringLiteral("Sabit_Bilgiler"), ozel);
  else
    VeritabanlariArasiKopyala(eski, yeni, QStringLiteral("Sabit_Bilgiler"), QStringLiteral("rowid = ?"), {ilk}, ozel);

  struct Tablo {
    const char* ad;
    bool ayli;      // only the rows of the month, Sb_Ay becoming 1
    bool bosalt;    // the target emptied first
  };
  // The bank rows and the two deduction tables are added beside what the template holds: a row
  // whose key the template already has keeps the template's.
  VeritabanlariArasiKopyala(eski, yeni, QStringLiteral("Sabit_BankaBilgileri"), QStringLiteral("1 = 1"), {}, {}, false,
                            true);
  const Tablo tablolar[] = {{"Sabit_Ozel_Kesintiler", true, false},         {"Sabit_Diger_Kesinti_Isimleri", true, false},
                            {"Sabit_UnvanTazminat_Bilgileri", true, true},  {"Sabit_Tazminat_Isimleri", true, true},
                            {"Sabit_Lojman_Tazminatlari", true, true},      {"Sabit_Emekli_Tazminat_Oranlari", true, true},
                            {"Sabit_Gosterge_EkGosterge", true, true},      {"TBLNAKITFISIBASLIK_2004", false, true},
                            {"TBLNAKITFISIDETAY_2004", false, true},        {"Sabit_Gelir_Vergisi_Dilimleri", true, true},
                            {"Sabit_Fark_Katsayilari", false, true}};
  const int n = int(std::size(tablolar));
  for (int i = 0; i < n; ++i) {
    const Tablo& t = tablolar[i];
    const QString ad = QString::fromLatin1(t.ad);
    if (t.bosalt) yeni.execute(QStringLiteral("DELETE FROM %1").arg(mvx::db::quoteIdentifier(ad)));
    if (t.ayli)
      VeritabanlariArasiKopyala(eski, yeni, ad, QStringLiteral("Sb_Ay = ?"), {ay}, {{QStringLiteral("Sb_Ay"), 1}}, t.bosalt,
                                !t.bosalt);
    else
      VeritabanlariArasiKopyala(eski, yeni, ad, QStringLiteral("1 = 1"), {}, {}, t.bosalt, !t.bosalt);
    ilerleme.kisi(adim, double(i + 1) / n);
  }
}

void EkdersKodVeDonemleriAktar(const Donem& eski, const Database& yeni, int yeniYil) {
  yeni.execute(QStringLiteral("DELETE FROM Ekders_Kodlari WHERE Ay = 1"));
  VeritabanlariArasiKopyala(eski.BordroDb, yeni, QStringLiteral("Ekders_Kodlari"), QStringLiteral("Ay = 12"), {},
                            {{QStringLiteral("Ay"), 1}});
  const bool onbesOndort = genelmodule::SSK15_14Donemi(eski);
  const Module_EkDers::DonemSatiri ocak = Module_EkDers::VarsayilanDonem(yeniYil, 1, onbesOndort);
  const std::optional<Module_EkDers::DonemSatiri> aralik = Module_EkDers::DonemSatiriOku(
      eski.BordroDb, 12, Module_EkDers::VarsayilanDonem(eski.yil(), 12, onbesOndort));
  yeni.execute(QStringLiteral("DELETE FROM Ekders_Donemleri WHERE Ay = 1"));
  if (!aralik) return;
  Module_EkDers::DonemSatiri s = *aralik;
  s.DonemBaslangicTarihi = ocak.DonemBaslangicTarihi;
  s.DonemBitisTarihi = ocak.DonemBitisTarihi;
  s.HesaplamaAyriAyri = 0;
  Module_EkDers::DonemSatiriYaz(yeni, 1, s, onbesOndort);
}

QList<DoluKurum> YeniYildaKisiOlanKurumlar(const Donem& calisma, const QList<KurumSecimi>& kurumlar) {
  QList<DoluKurum> l;
  for (const KurumSecimi& k : kurumlar) {
    if (!genelmodule::BordroDbBul(calisma.ProgramYolu, k.no, calisma.yil())) continue;
    const std::optional<QString> yol = genelmodule::BordroDbBul(calisma.ProgramYolu, k.no, calisma.yil() + 1);
    if (!yol) continue;
    KendiBaglantisi b(*yol, QStringLiteral("YilSonuKontrol"), mvx::db::OpenMode::ReadOnly);
    DoluKurum d{k, {}};
    for (Cursor c = b.db().query(QStringLiteral("SELECT Per_Ad, Per_Soyad FROM Personel_Genel WHERE Per_Ay = 1 "
                                                "ORDER BY Per_Sira_No"));
         c.next();)
      d.kisiler << (MGenel::NullToTrimmedString(c.value(0)) + u' ' + MGenel::NullToTrimmedString(c.value(1))).trimmed();
    if (!d.kisiler.isEmpty()) l << d;
  }
  return l;
}

QString YeniYilDoluSorusu(const QList<DoluKurum>& dolu, int yeniYil) {
  return DoluSorusu(dolu, QStringLiteral("%1 Yılında").arg(yeniYil));
}

namespace {

// One institution's new year, built aside and put in place when whole.
void kurumuAktar(const Donem& calisma, const KurumSecimi& k, const QString& kaynakYolu, int yeniYil,
                 mvx::liste::ListeIlerleme& ilerleme, const KesmeNoktasi& nokta) {
  const QString klasor = genelmodule::BordroKlasoru(calisma.ProgramYolu, k.no, yeniYil);
  if (!QDir().mkpath(klasor)) throw IsHatasi(QStringLiteral("%1 klasörü oluşturulamadı.").arg(QDir::toNativeSeparators(klasor)));
  // The new year's database goes where the program will look for it.
  const QString hedef = genelmodule::BordroDbYolu(calisma.ProgramYolu, k.no, yeniYil);
  const QString gecici = klasor + u'/' + genelmodule::kBordroDbAdi + kYeniUzanti;
  // No other copy has the year open while it is built (and none opens it until it is in place).
  const Numaralama::YilDevriKilidi kilit(calisma.ProgramYolu, k.no, klasor, yeniYil);
  geciciyiSil(gecici);  // what an earlier attempt left
  const std::optional<QString> sablon = genelmodule::SablonBul(QStringLiteral("BORDRO.MDX"));
  if (!sablon) throw IsHatasi(QStringLiteral("BORDRO.MDX şablon dosyası bulunamadı."));
  QString hata;
  // Not synced by itself: the unit of work below commits into it with the file's syncs before it is
  // put in place.
  if (!mvx::io::copyToWorkFile(*sablon, gecici, &hata)) throw IsHatasi(hata);
  try {
    if (nokta) nokta(QStringLiteral("sablon"));
    {
      KendiBaglantisi eski(kaynakYolu, QStringLiteral("YilSonuEski"), mvx::db::OpenMode::ReadOnly);
      KendiBaglantisi yeni(gecici, QStringLiteral("YilSonuYeni"), mvx::db::OpenMode::ReadWrite);
      // The new database is built in one unit of work: its opening check (the year's constants
      // written into the template's months) and January. Nobody opens the file before it is in
      // place, and a failure removes it whole: one commit, with its disk syncs, for the two.
      mvx::db::UnitOfWork yapim(yeni.db());
      // The new database brought to the current layout for its year.
      const Sema::VeritabaniRaporu rapor =
          Sema::BordroDbAcilisKontrolu(yeni.db(), yeniYil, k.no, calisma.ProgramYolu, calisma.SabitDb);
      if (!rapor.basarili()) throw IsHatasi(rapor.sorunlar.join(u'\n'));
      // December is read inside one read transaction: one state of it throughout, and no lock
      // taken and dropped again by every statement.
      mvx::db::UnitOfWork okuma(eski.db());
      Donem d = calisma;
      d.KurumNo = k.no;
      d.KurumAdi = k.ad;
      d.Ay = 12;
      d.CalismaTarihi = QDate(calisma.yil(), 12, 31);
      d.BordroDb = eski.db();
      d.GenelParametreler = std::make_shared<const ClsGenelParametreler>(eski.db(), 12);
      d.Adlar = nullptr;
      {
        const Numaralama::YazmaTuru devir(yeni.db(), Numaralama::Birim::Devir);  // January made from December
        mvx::db::UnitOfWork is(yeni.db());
        SabitBilgileriAktar(eski.db(), yeni.db(), 12, yeniYil, ilerleme);
        EkdersKodVeDonemleriAktar(d, yeni.db(), yeniYil);
        PersonelBilgileriAktar(d, yeni.db(), yeniYil, ilerleme);
        if (nokta) nokta(QStringLiteral("ocak"));
        is.commit();
      }
      // The rebuilt year's numbering generation above the replaced one's: whatever a copy loaded
      // from the replaced file is refused (the year-end numbers its persons anew). Written with
      // the build's commit; no copy opens the year while the lock above is held.
      Numaralama::YerineGecerken(yeni.db(), hedef);
      yapim.commit();
      const QString denetim = yeni.db().lookup(QStringLiteral("PRAGMA quick_check")).toString();
      if (denetim != QLatin1String("ok"))
        throw IsHatasi(QStringLiteral("Yeni yılın veritabanı denetimden geçemedi: %1").arg(denetim));
      yeni.kapat();
    }
    // One rename over the name: a link put there is replaced, never written through.
    if (QString hata; !mvx::io::renameOver(gecici, hedef, &hata))
      throw IsHatasi(QStringLiteral("%1 yerine konulamadı: %2").arg(QDir::toNativeSeparators(hedef), hata));
    mvx::io::syncFolder(klasor);
  } catch (...) {
    geciciyiSil(gecici);
    throw;
  }
}

}  // namespace

KapanisRaporu YilSonuAktar(const Donem& calisma, const YilSonuIstegi& istek, mvx::liste::ListeIlerleme& ilerleme,
                           const KesmeNoktasi& nokta) {
  if (calisma.Ay != 12) throw IsHatasi(QStringLiteral("Yıl sonu işlemi yalnız ARALIK ayında yapılabilir."));
  const int yil = calisma.yil();
  const int yeniYil = yil + 1;
  KapanisRaporu rapor;
  try {
    EkdersTanimlariniAktar(calisma.SabitDb, yil, 12, yeniYil, 1);
  } catch (const std::exception& e) {
    rapor.ortakHata = HataMetni(e);
    return rapor;
  }
  KurumlariDolas(calisma, istek.kurumlar, yil, ilerleme, rapor, [&](const KurumSecimi& k, const QString& yol) {
    kurumuAktar(calisma, k, yol, yeniYil, ilerleme, nokta);
  });
  ilerleme.kurum(QString(), 0);
  ilerleme.kisi(QString(), 0);
  return rapor;
}

}  // namespace Kapanis
