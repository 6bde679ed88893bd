/*
 * Finds a person by identity number in the other payroll files and copies a chosen hit into the
 * working database. TcKimlikNoAra walks institutions and years, opens one file at a time read-only
 * and collects rows and failures side by side. The caller hands one of those rows to
 * PersonelKopyala, which finds the same file again, rereads the person there and builds a new row
 * from the columns of KopyalananSutunlar. Both check the identity number first, and both check
 * that a file belongs to its institution before reading persons from it. Writing happens solely in
 * the last step of the copy, inside one unit of work.
 */
#include "personnel/PersonelArama.h"

#include <QDir>
#include <QFileInfo>

#include "common/Hata.h"
#include "common/KurumKimligi.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "personnel/PersonelGenel.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/PersonelKodlamalari.h"
#include "personnel/YanTablolar.h"
#include "platform/db/DbError.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Personel {

namespace db = mvx::db;

namespace {

const QString kBaglanti = QStringLiteral("mvx_personel_arama");
const QString kRutin = QStringLiteral("frmPersonelKayit:CMD_AKTAR_Click");

QString hataMetni(const std::exception& e) { return HataMetni(e); }

}  // namespace

// Tests the form alone, on the trimmed text. The digits are compared with '0' to '9' directly,
// since QChar::isDigit would also accept the digits of other scripts.
bool TcKimlikNoGecerli(const QString& metin) {
  const QString t = metin.trimmed();
  if (t.size() != 11 || t.at(0) == u'0') return false;
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

AramaSonucu TcKimlikNoAra(const Donem& donem, const QString& tcKimlikNo, const AramaIlerleme& ilerleme) {
  if (!TcKimlikNoGecerli(tcKimlikNo)) throw IsHatasi(kTcKimlikHatali);
  const QString tc = tcKimlikNo.trimmed();
  AramaSonucu sonuc;
  const int calismaYili = donem.yil();
  // Each file is read only while its institution is the one listed and the file is its own: a
  // person found is named with the institution whose file holds him.
  for (const Numaralama::KurumKaydi& kurum : Numaralama::KurumlariYukle(donem.SabitDb).kurumlar) {
    const int kurumNo = kurum.no;
    const QString kurumAdi = kurum.ad.trimmed();
    // Runs from the newest year down: a working year of 2024 tries 2024 to 2004, and one before
    // 2004 tries none.
    for (int yil = calismaYili; yil >= kAramaIlkYil; --yil) {
      // Leaves out the working database alone; earlier years of the same institution are still
      // searched.
      if (kurumNo == donem.KurumNo && yil == calismaYili) continue;
      std::optional<QString> yol;
      try {
        yol = Numaralama::KurumBordrosuBul(donem.ProgramYolu, donem.SabitDb, kurum, yil, kRutin);
      } catch (const Numaralama::KurumBaskasinin& e) {
        sonuc.okunamayanlar << QStringLiteral("%1 - %2: %3").arg(kurumNo).arg(kurumAdi, e.mesaj());
        // Ends the years of this institution, so it is reported once and not once a year; the
        // search goes on with the next institution.
        break;
      }
      // An institution without a file for the year is no failure: it is neither reported nor
      // announced to the progress callback.
      if (!yol) continue;
      // A stop by the caller is no error either; the rows found so far are returned.
      if (ilerleme && !ilerleme(kurumNo, yil)) return sonuc;
      try {
        db::ScopedDatabase kaynak(kBaglanti, *yol, db::OpenMode::ReadOnly);
        Numaralama::KurumDosyasiDenetle(kaynak.db(), donem.SabitDb, kurum, kRutin);
        // A person has a row for each month, and the grouping folds them into one: twelve months
        // under one name give one hit, while a surname changed during the year gives two. TRIM
        // lets a number stored with blanks around it match.
        for (db::Cursor c = kaynak.db().query(
                 QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad FROM Personel_Genel WHERE TRIM(Per_TcKimlikNo) = ? "
                                "GROUP BY Per_Sira_No, Per_Ad, Per_Soyad ORDER BY Per_Sira_No"),
                 {tc});
             c.next();) {
          AramaSatiri s;
          s.kurumNo = kurumNo;
          s.kurumAdi = kurumAdi;
          s.kurumKimligi = kurum.kimlik;
          s.yil = yil;
          s.siraNo = int(MGenel::NullToCurrency(c.value(0)).toDouble());
          s.ad = MGenel::NullToTrimmedString(c.value(1));
          s.soyad = MGenel::NullToTrimmedString(c.value(2));
          sonuc.satirlar << s;
        }
      } catch (const std::exception& e) {
        // Caught inside the year loop, so one unreadable file does not end the search. Rows
        // already taken from it stay in the result.
        sonuc.okunamayanlar << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(*yol), hataMetni(e));
      }
    }
  }
  return sonuc;
}

// PersonelKopyala looks up each of these names in PersonelBaglantisi() and dereferences the
// result, so a name added here must be a column known to that binding. A column left out keeps the
// default of a new PersonelGenel unless the copy sets it separately.
const QStringList& KopyalananSutunlar() {
  static const QStringList s{
      // identity, civil registry and contact
      "Per_Ad", "Per_Soyad", "Per_TcKimlikNo", "Per_Vergi_No", "Per_Baba_Adi", "Per_Ana_Adi", "Per_Dogum_Yeri",
      "Per_Dogum_Tarihi", "Per_Nufus_Cinsiyet", "Per_MedeniHal", "Per_Med_Hal", "Per_Din", "Per_Kan_Grup",
      "Per_Uyruk", "Per_Kizlik_Soyadi", "Per_Il", "Per_Ilce", "Per_Mahalle_Koy", "Per_Nufus_Cilt",
      "Per_Aile_Sira_No", "Per_Nufus_Sira_No", "Per_Nufus_Seri_No", "Per_Nufus_Kayit_No", "Per_Verildigi_Nufus",
      "Per_Nufus_Verilis_Nedeni", "Per_Nufus_Verilis_tarih", "Per_Es_Adi", "Per_Es_Gorev", "Per_Es_Gorev_Yeri",
      "Per_Ev_Adres", "Per_Posta_Kodu", "Per_Alan_Kodu", "Per_Ev_Tel", "Per_Cep_Tel", "Per_Email", "Per_Karne_No",
      "Per_KarneSeri", "Per_Karne_Gecerlilik_Suresi", "Per_SaglikKarneNo",
      // registry numbers, post and service
      "Per_Mebsis_No", "Per_Kurulus_Sicil_No", "Per_Emekli_Sicil_No", "Per_SSK_Sicil_No", "Per_Ilksan_Sicil_No",
      "Per_Saymanlik_Personel_Karti", "Per_DosyaNo", "Per_Banka_Hesap_No", "Per_Banka_Hesap_No_1", "Per_Gorev",
      "Per_Brans", "Per_Sinifi", "Per_Kadro", "Per_Hizmet_Yeri", "Per_Gorev_Yeri_Okul", "Per_Gorev_Yeri_Il_Ilce",
      "Per_Mezun_Old_Okul", "Per_OgrenimDurumu", "Per_ISKUR_MeslekKodu", "Per_OzurluHukumlu",
      "Per_Ise_Ilk_Giris_Tarihi", "Per_Ilk_Giris_Tarih",
      // kind and status
      "Per_Ucretli", "Per_Vekilmi", "Per_TorbaKadro", "Per_666", "Per_15102008Sonrasi", "Per_SozlesmeBitisTarihi",
      // grade, indicators and pay settings
      "Per_Derece", "Per_Kademe", "Per_Gosterge", "Per_EkGosterge", "Per_Muktesep_Derece", "Per_Muktesep_Kademe",
      "Per_Muktesep_Gos", "Per_Muktesep_EkGos", "Per_Muktesep_IlaveEkGos", "Per_KidemYili", "Per_KidemAy",
      "Per_Makam_Gosterge", "Per_Makam_Tazminati", "Per_Tazminat_Dahil", "Per_Maas_Orani", "Per_Maas_Orani_Esas",
      "Per_Tayin_Cesidi", "Per_Gorev_2", "Per_IkinciGorevOtomatik", "Per_Sakatlik_Derece",
      "Per_Lojman_Tazminati_Var", "Per_OzellestirmeToplami", "Per_SabitEkOdeme", "Per_EkOdemeAlmiyor",
      "Per_BaskaKurumdaCalisiyor", "Per_ResmiGoreviVar", "Per_VazifeHarpMalulu", "Per_YabanciDil_Gosterge",
      "Per_YabanciDil_Gosterge2", "Per_YabanciDil_Gosterge3", "Per_YabanciDil_Gosterge4", "Per_YabanciDil_Gosterge5",
      "Per_YabanciDil_Gosterge6", "Per_YDilBaslamaTarihi", "Per_YDilBaslamaTarihi1", "Per_YDilBaslamaTarihi2",
      "Per_YDilBaslamaTarihi3", "Per_YDilBaslamaTarihi4", "Per_YDilBaslamaTarihi5", "Per_YDilBaslamaTarihi6",
      "Per_YDilBitisTarihi", "Per_YDilBitisTarihi1", "Per_YDilBitisTarihi2", "Per_YDilBitisTarihi3",
      "Per_YDilBitisTarihi4", "Per_YDilBitisTarihi5", "Per_YDilBitisTarihi6", "Per_Yab_Dil_Miktari", "Per_AYAR",
      // family
      "Per_Es_Durumu", "Per_AileYardim", "Per_CocukSayisi_0_6", "Per_CocukSayisi_7_18", "Per_CocukSayisi_18_Ustu",
      "Per_CocukSayisi_0_6_Engelli", "Per_CocukSayisi_7_18_Engelli", "Per_CocukSayisi", "Per_Esas_CocukSayisi",
      // standing deduction settings
      "Per_Sendika_Adi", "Per_Sendika_No", "Per_Oyak_Kodu", "Per_Oyak_Varmi", "Per_Ilksan_Varmi", "Per_Ilksan_Kes",
      "Per_Kefalet_Varmi", "Per_Ozel_Sigorta", "Per_OzelSigortaPolice", "Per_Bireysel_Emeklilik",
      "Per_BireyselEmeklilikOrani", "Per_BES_Sirketi"};
  return s;
}

std::optional<KopyaSonucu> PersonelKopyala(const Donem& donem, const AramaSatiri& kaynak, const QString& tcKimlikNo) {
  if (!TcKimlikNoGecerli(tcKimlikNo)) throw IsHatasi(kTcKimlikHatali);
  // The institution of the row the officer chose, still at its number, and its file its own.
  const Numaralama::KurumKaydi kurum{kaynak.kurumNo, kaynak.kurumAdi, kaynak.kurumKimligi};
  const std::optional<QString> yol = Numaralama::KurumBordrosuBul(donem.ProgramYolu, donem.SabitDb, kurum, kaynak.yil, kRutin);
  // The file may have gone since the search; the caller gets an empty result, not an error.
  if (!yol) return std::nullopt;

  // These two outlive the source connection, which is closed at the end of the try block, before
  // anything is written to the working database.
  PersonelGenel satir;
  std::optional<TerfiBilgileri> kaynakTerfi;
  try {
    db::ScopedDatabase k(kBaglanti, *yol, db::OpenMode::ReadOnly);
    Numaralama::KurumDosyasiDenetle(k.db(), donem.SabitDb, kurum, kRutin);
    // The identity number can occur under several numbers and names, so all of them must match the
    // chosen row. The descending month with LIMIT 1 takes the latest one.
    db::Cursor c = k.db().query(
        QStringLiteral("SELECT * FROM Personel_Genel WHERE TRIM(Per_TcKimlikNo) = ? AND Per_Sira_No = ? AND "
                       "TRIM(Per_Ad) = ? COLLATE TR AND TRIM(Per_Soyad) = ? COLLATE TR ORDER BY Per_Ay DESC LIMIT 1"),
        {tcKimlikNo.trimmed(), kaynak.siraNo, kaynak.ad.trimmed(), kaynak.soyad.trimmed()});
    if (!c.next()) return std::nullopt;
    PersonelBaglantisi().readRow(c, satir);
    try {
      kaynakTerfi = TerfiBilgileriOku(k.db(), kaynak.siraNo);
    } catch (const db::DbError&) {
      // an older database without the table: the plan is made from the month row alone
    }
  } catch (const IsHatasi&) {
    // Passed on unchanged, so that its own message is not replaced by the general one for an
    // unreadable file below.
    throw;
  } catch (const std::exception& e) {
    throw IsHatasi(QStringLiteral("%1 okunamadı: %2").arg(QDir::toNativeSeparators(*yol), HataMetni(e)), kRutin);
  }

  // Only the master data: every other column starts as a new person's.
  PersonelGenel yeni;
  for (const QString& sutun : KopyalananSutunlar()) {
    const PersonelAlani* a = PersonelBaglantisi().find(sutun);
    PersonelBaglantisi().assign(yeni, *a, PersonelBaglantisi().value(satir, *a));
  }
  yeni.Per_Ay = donem.Ay;
  yeni.Per_Ad = yeni.Per_Ad.trimmed();
  yeni.Per_Soyad = yeni.Per_Soyad.trimmed();
  yeni.Per_Gorev = yeni.Per_Gorev.trimmed();
  // A recognised gender is rewritten in the standard text; an unrecognised one is kept as it was
  // stored.
  if (CinsiyetCoz(yeni.Per_Nufus_Cinsiyet) != Cinsiyet::Belirsiz)
    yeni.Per_Nufus_Cinsiyet = CinsiyetMetni(CinsiyetCoz(yeni.Per_Nufus_Cinsiyet));
  if (yeni.Per_Hizmet_Yeri.trimmed().isEmpty()) yeni.Per_Hizmet_Yeri = HizmetYeriKodu(false);
  if (kaynak.kurumNo == donem.KurumNo) {
    // The same institution in an earlier year: the person never left it.
    yeni.Per_Kurulusa_Ilk_Giris_Tarihi = satir.Per_Kurulusa_Ilk_Giris_Tarihi;
  }
  yeni.Per_Devamsizlik = QString(31, u' ');
  // Runs after the copied values have been trimmed and completed, so that the derived fields rest
  // on what will be written.
  TuretilmisAlanlariHesapla(yeni);

  const db::Database& d = donem.BordroDb;
  try {
    // Opened before the number is chosen, so that choosing it and writing under it belong to the
    // same unit.
    Numaralama::YazmaBirimi is(d, Numaralama::Birim::YeniKisi);  // the copy's number is made here
    yeni.Per_Sira_No = SonrakiPersonelNo(d);
    PersonelYaz(d, yeni, TumSutunlar());
    TerfiBilgileri t;
    // The source plan, when there is one, supplies what is not overwritten below, above all the
    // base dates. The name, title, grades and indicators come from the new month row, so plan and
    // row agree.
    if (kaynakTerfi) t = *kaynakTerfi;
    t.Per_Sira_No = yeni.Per_Sira_No;
    t.Per_Ad_Soyad = yeni.Per_Ad + u' ' + yeni.Per_Soyad;
    t.Per_YUnvan = yeni.Per_Gorev;
    t.Per_YDerece = yeni.Per_Derece;
    t.Per_YKademe = yeni.Per_Kademe;
    t.Per_YEmekli_Derece = yeni.Per_Muktesep_Derece;
    t.Per_YEmekli_Kademe = yeni.Per_Muktesep_Kademe;
    t.Per_YGosterge = int(yeni.Per_Gosterge);
    t.Per_YEkgosterge = int(yeni.Per_EkGosterge);
    t.Per_YEmekli_Gosterge = yeni.Per_Muktesep_Gos;
    t.Per_YEmekli_Ekgosterge = yeni.Per_Muktesep_EkGos;
    t.Per_YKidemYili = yeni.Per_KidemYili;
    // The next promotion dates fall in the working year, from the base dates.
    const int yil = donem.yil();
    // A valid base date decides; without one the date of the old plan is moved to the working year
    // instead, and if that is unreadable too the field is left empty.
    auto sonraki = [yil](const QDate& taban, const QString& eski) {
      if (taban.isValid()) return TerfiTarihiMetni(taban, yil);
      const std::optional<QDate> e = TerfiTarihiOku(eski);
      return e ? TerfiTarihiMetni(*e, yil) : QString();
    };
    t.Per_Terfi_Tar_Fiili = sonraki(t.Per_Fiili_Bas_Tar, t.Per_Terfi_Tar_Fiili);
    t.Per_Terfi_Tar_Emekli = sonraki(t.Per_Emekli_Bas_Tar, t.Per_Terfi_Tar_Emekli);
    t.Per_Terfi_Tar_Kidem = sonraki(t.Per_Kidem_Bas_Tar, t.Per_Terfi_Tar_Kidem);
    // Clears a plan left under this number, so that the person ends up with just the one written
    // next.
    d.execute(QStringLiteral("DELETE FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = ?"), {t.Per_Sira_No});
    TerfiBilgileriYaz(d, t, TerfiBaglantisi().columns());
    // Person row and plan become permanent together; an exception in any step above skips this
    // line, and neither is kept.
    is.commit();
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin);
  }
  return KopyaSonucu{yeni.Per_Sira_No, yeni.Per_Ad, yeni.Per_Soyad};
}

}  // namespace Personel
