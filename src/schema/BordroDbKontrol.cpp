// The payroll-database check: brings one BORDRO.MDB (one institution, one year) to the current
// layout, in the fixed order of its steps. The steps on the constants and voucher tables, the
// year steps and the extra-lesson tables are those of BordroAdimlari.h; the others are here.

#include "schema/BordroAdimYardimci.h"
#include "schema/BordroAdimlari.h"
#include "schema/BordroDbAsamalari.h"

#include "common/durum/Durum.h"
#include "common/KurumDosyalari.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"

namespace Sema {

namespace BordroDb {

void NakitFisiImzaDosyasiOlustur(KontrolBaglami& k, Yapi& y) {
  if (k.yil < 2006 || k.programYolu.isEmpty()) return;
  const QString ad = KurumDosyalari::Ad(KurumDosyalari::kNakitFisiImzalari, k.kurumNo);
  if (mvx::io::findNoCase(k.programYolu, ad)) return;

  // Names and titles of the signing officers of the active month; a missing row or field gives
  // empty texts.
  const mvx::db::TableInfo* sabit = y.tablo(QStringLiteral("Sabit_Bilgiler"));
  auto oku = [&](const char* alan) -> QString {
    const QString a = QString::fromLatin1(alan);
    if (!sabit || !sabit->column(a)) return {};
    return k.db
        .lookup(QStringLiteral("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = ?").arg(mvx::db::quoteIdentifier(a)),
                {durum().AktifAy})
        .toString()
        .trimmed();
  };
  const QString bosluk = QStringLiteral(" ");
  const QStringList degerler{
      QStringLiteral("Düzenleyen"), bosluk, QStringLiteral("Harcama Yetkilisi"), QStringLiteral("Muhasebe Yetkilisi"),
      oku("Sb_Tahakkuk_Adi") + bosluk + oku("Sb_Tahakkuk_Soyadi"), bosluk, oku("Sb_Ita_Adi_Soyadi"),
      oku("Sb_Saymanlik_Adi"),
      oku("Sb_Tahakkuk_Unvani"), bosluk, oku("Sb_Ita_Unvani"), oku("Sb_Saymanlik_Unvani")};
  // A signatory's name holding a line break would shift every later record: the file is not made.
  mvx::io::LineFileWriter dosya(k.programYolu + u'/' + ad, mvx::io::TextEncoding::Utf8);
  for (const QString& deger : degerler) dosya.write({deger});
  if (!dosya.save()) k.rapor << dosya.errorString();
}

}  // namespace BordroDb

void BordroDbKontrol(KontrolBaglami& k) {
  using namespace BordroDb;
  Yapi y(k.db);
  int sira = 0;
  // The whole check is one unit of work: another program on the shared folder sees the file
  // before the check or after it, never half brought to the layout, and a current file (the
  // usual case) takes the file's lock once instead of once for every statement of 42 steps.
  mvx::db::UnitOfWork butun(k.db);
  // Runs one step in its own savepoint; a failure undoes that step alone, is reported, and the
  // next step runs. The layout read so far may no longer hold after the undoing: it is read again.
  auto adim = [&](const QString& yer, const std::function<void()>& is) {
    k.bildir(++sira * 100 / 42, yer);
    Adim(k, yer, [&] {
      try {
        mvx::db::UnitOfWork birim(k.db);
        is();
        birim.commit();
      } catch (...) {
        y.hepsiniUnut();
        throw;
      }
    });
  };
  // The steps of BordroAdimlari.h share the layouts they read while the layout stays the same.
  const adim::YapiHafizasi hafiza(k.db);
  // A step of BordroAdimlari.h: it changes the constants and voucher tables outside `y`. What
  // `y` read holds as long as the schema cookie did not move (a current database: no change).
  auto disAdim = [&](const QString& yer, const std::function<void()>& is) {
    const int surum = adim::SemaSurumu(k.db);
    adim(yer, is);
    if (adim::SemaSurumu(k.db) != surum) y.hepsiniUnut();
  };
#define MVX_ADIM(fonksiyon) adim(QStringLiteral(#fonksiyon), [&] { fonksiyon(k, y); })
#define MVX_DIS_ADIM(fonksiyon) disAdim(QStringLiteral(#fonksiyon), [&] { fonksiyon(k); })

  adim(QStringLiteral("BordroTemelTablolar"), [&] { BordroTemelTablolar(k.db); y.hepsiniUnut(); });
  MVX_ADIM(EskiEkDersTablolari);
  MVX_DIS_ADIM(UnvanTazminatAlanTipleri);                           // 1
  MVX_ADIM(PersonelGenelEskiAlanlariSil);                           // 2
  MVX_ADIM(AyarVeIcraAlanlari);                                     // 3
  MVX_ADIM(SaglikKarnesiVeBankaAlanlari);                           // 4
  MVX_DIS_ADIM(BankaBilgileriAlanlari);                             // 5
  MVX_ADIM(CocukSayilariVeKimlikAlanlari);                          // 6
  MVX_ADIM(AkrabaAlanlari);                                         // 7
  MVX_ADIM(IlkSonucAlanlari);                                       // 8
  MVX_DIS_ADIM(EkDersVeSozlesmeliAlanlari);                         // 9
  MVX_ADIM(OzelKesintiAyi);                                         // 10
  MVX_ADIM(OzelKesintiIndeksleri);
  MVX_DIS_ADIM(NakitFisiSaymanlikSubeKodu);                         // 11
  MVX_ADIM(EmekliKesintileriTablosu);                               // 12
  MVX_ADIM(EkOdemeVeSendikaSonucAlanlari);                          // 13
  MVX_DIS_ADIM(SendikaYardimiVeAsgariUcretAlanlari);                // 14
  MVX_ADIM(NakitFisiImzaDosyasiOlustur);                            // 15
  MVX_DIS_ADIM(Sozlesmeli4BVeAdliyeAlanlari);                       // 16
  MVX_ADIM(TerfiVeEkOdemeAlanlari);
  MVX_ADIM(PrimSonucAlanlari);                                      // 17
  MVX_DIS_ADIM(PrimOranlariAlanlari);
  MVX_ADIM(TedaviVeKesintiSonucAlanlari);                           // 18
  MVX_DIS_ADIM(IcraVeSendikaAyarlari);
  MVX_ADIM(IcraTipiAlani);
  MVX_ADIM(FazlaMesaiTablosu);                                      // 19
  MVX_ADIM(IcraDairesiAlanlari);                                    // 20
  MVX_DIS_ADIM(NakitFisiSosyalYardimAlani);                         // 21
  MVX_ADIM(SendikaAidatVeEkOdemeAlmiyor);
  MVX_DIS_ADIM(SGKPrimOranlariAlanlari);                            // 22
  {
    // The voucher reload of this step works outside `y`.
    const int surum = adim::SemaSurumu(k.db);
    MVX_ADIM(KisaVadeliSonucAlanlari);
    if (adim::SemaSurumu(k.db) != surum) y.hepsiniUnut();
  }
  MVX_DIS_ADIM(KisaVadeliAlanlari);
  MVX_ADIM(DamgaVergisiMatrahiAlanlari);                            // 23
  MVX_DIS_ADIM(AileCocukAlanlari);                                  // 24
  bool turAdlariYeni = false;                                       // 25
  disAdim(QStringLiteral("AltiEkDersSabitAlanlari"), [&] { turAdlariYeni = AltiEkDersSabitAlanlari(k); });
  if (turAdlariYeni) MVX_ADIM(EkDersProgramTurleriniKodla);
  MVX_ADIM(EkDersAltiTurAlanlari);
  MVX_DIS_ADIM(NakitFisiEkDers6Alani);
  MVX_DIS_ADIM(LisansustuOranlari);                                 // 26
  MVX_DIS_ADIM(SendikaYardimiAylariAlani);                          // 27
  MVX_ADIM(DevamsizlikAlani);                                       // 28
  MVX_ADIM(EksikGunSonucAlanlari);
  MVX_DIS_ADIM(IstenAyrilanlarAlani);                               // 29
  MVX_ADIM(EskiTedaviTablolariniSil);                               // 30
  MVX_DIS_ADIM(CSGBIsKoluAlani);                                    // 31
  MVX_ADIM(PERSONEL_GENEL_OLUSTUR);                                 // 32
  MVX_ADIM(EgitimOdenegiTablosuOlustur);                            // 33
  MVX_ADIM(FazlaMesaiNFSil);                                        // 34
  MVX_DIS_ADIM(BireyselEmeklilikSabitAlanlari);                     // 35
  MVX_ADIM(PersonelBireyselEmeklilikAlanlari);
  MVX_ADIM(BireyselEmeklilikSonucAlanlari);
  MVX_ADIM(EngelliCocukAlanlari);                                   // 36
  MVX_DIS_ADIM(UcretsizIzinGSS5434Alani);                           // 37
  MVX_DIS_ADIM(YENI_EKDERS_ALANLARI_BORDRO);                        // 38
  MVX_DIS_ADIM(YENI_ALANLARI_BORDRO);
  MVX_ADIM(KesintiTablolariAnahtarlari);
  MVX_ADIM(SonucAyIndeksleri);
  MVX_ADIM(TerfiTablolariniTamamla);
  MVX_ADIM(RaporTasarimcisiAlanlari);
  MVX_ADIM(NafakaCercevesiAlanlari);
  MVX_ADIM(FazlaMesaiKisiIndeksi);
  MVX_ADIM(IbanBicimi);
  MVX_ADIM(OdenenRakamAlanlari);
#undef MVX_ADIM
#undef MVX_DIS_ADIM
  // A failure of the commit itself (a full disk) undoes every step: the file stays as it was.
  Adim(k, QStringLiteral("BordroDbKontrol"), [&] { butun.commit(); });
  // Then the steps that write the shared database, each a unit of its own there.
  butun.rollback();
  OrtakAdimlariCalistir(k);
  k.bildir(100, QString());
}

}  // namespace Sema
