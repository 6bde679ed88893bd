/*
 * Lists one column of the month's Personel_Genel rows for the staff grid and writes the changed
 * values back. An Alan travels through both directions: its column name goes into the SQL, and its
 * length tells a text (above 0) from an amount (0). Listele reads and formats, the screen collects
 * Degisiklik entries, and Kaydet first normalises and checks the whole list, then writes it inside
 * one unit of work. The column name is put into the statement as plain text, so an Alan has to
 * come from the fixed definitions here, not from typed input.
 */
#include "bulk/HizliGiris.h"

#include <QHash>

#include "common/CakismaDenetimi.h"
#include "common/Hata.h"
#include "common/Iban.h"
#include "common/SemaNesneleri.h"
#include "common/Okuyucular.h"
#include "personnel/PersonelListesi.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace HizliGiris {

namespace {

const QString kRutin = QStringLiteral("CmdSave_Click");

}  // namespace

// The position in the array is the option index of the screen, so the order matters as much as the
// contents. The array is built at the first call and lives as long as the program, so callers may
// keep the reference.
const std::array<Alan, 10>& SicilAlanlari() {
  static const std::array<Alan, 10> a = {{
      {QStringLiteral("Banka Hesap No 1"), QStringLiteral("Per_Banka_Hesap_No"), 26},
      {QStringLiteral("Saymanlık No"), QStringLiteral("Per_Saymanlik_Personel_Karti"), 15},
      {QStringLiteral("T.C. Kimlik No"), QStringLiteral("Per_TcKimlikNo"), 15},
      {QStringLiteral("Vergi Sicil No"), QStringLiteral("Per_Vergi_No"), 15},
      {QStringLiteral("Mebsis No"), QStringLiteral("Per_Mebsis_No"), 15},
      {QStringLiteral("Kuruluş Sicil No"), QStringLiteral("Per_Kurulus_Sicil_No"), 15},
      {QStringLiteral("Emekli Sicil No"), QStringLiteral("Per_Emekli_Sicil_No"), 15},
      {QStringLiteral("İlksan Sicil No"), QStringLiteral("Per_Ilksan_Sicil_No"), 15},
      {QStringLiteral("Banka Hesap No 2"), QStringLiteral("Per_Banka_Hesap_No_1"), 26},
      {QStringLiteral("Sağlık Karne No"), QStringLiteral("Per_SaglikKarneNo"), 20},
  }};
  return a;
}

// Length 0 is what sends the field down the amount branch of Listele and past the length check of
// Kaydet.
Alan TutarAlani(Tur tur) {
  return tur == Tur::SabitEkOdeme ? Alan{QStringLiteral("Sabit Ek Ödeme"), QStringLiteral("Per_SabitEkOdeme"), 0}
                                  : Alan{QStringLiteral("Ek Ödeme Tutarı"), QStringLiteral("Per_EkOdemeTutari"), 0};
}

bool IbanAlani(const Alan& alan) { return genelmodule::KisiHesabiSutunu(alan.alan); }

int GirisUzunlugu(const Alan& alan) { return IbanAlani(alan) ? Iban::kGirisUzunlugu : alan.uzunluk; }

QList<Satir> Listele(const Donem& donem, Tur tur, const Alan& alan) {
  // The duty titles of the group that carry an extra-payment indicator.
  QHash<QString, bool> gostergeli;
  // For Sicil the set stays empty, so the title test below passes nobody over.
  if (tur != Tur::Sicil)
    for (mvx::db::Cursor c = donem.SabitDb.query(
             QStringLiteral("SELECT GorevKodu, EkOdemeGostergesi FROM GorevTanimlari WHERE GorevGrubu = ?"), {donem.GorevGrubu});
         c.next();)
      if (MGenel::NullToCurrency(c.value(1)) != Para()) gostergeli.insert(MGenel::NullToTrimmedString(c.value(0)), true);
  const QDate sinir = Personel::AyrilanlarSinirTarihi(donem);
  QList<Satir> l;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Kadro_Durumu, Per_Islem_Tarihi, %1 "
                          "FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No")
               .arg(alan.alan),
           {donem.Ay});
       c.next();) {
    Satir s;
    s.gorev = MGenel::NullToTrimmedString(c.value(3));
    // The titles are trimmed on both sides before they are compared; a title with no indicator, or
    // one the group does not define, is not in the set and stays listed.
    if (gostergeli.contains(s.gorev)) continue;
    s.no = qint32(MGenel::NullToCurrency(c.value(0)).wholePart());
    s.adSoyad = MGenel::NullToTrimmedString(c.value(1)) + u' ' + MGenel::NullToTrimmedString(c.value(2));
    const auto tarih = mvx::common::degerTarih(c.value(5));
    s.ayrilmis = Personel::AyrilmisMi(MGenel::NullToTrimmedString(c.value(4)), tarih ? *tarih : QDate(), sinir);
    if (alan.uzunluk > 0) {
      // A text is shown as stored, untrimmed. For an amount, NULL and 0 both give an empty cell.
      s.deger = c.isNull(6) ? QString() : c.value(6).toString();
    } else {
      const Para p = MGenel::NullToCurrency(c.value(6));
      s.deger = p.isZero() ? QString() : MGenel::FormatAmount(p.toDouble());
    }
    l << s;
  }
  return l;
}

KayitSonucu Kaydet(const Donem& donem, const Alan& alan, const QList<Degisiklik>& girilenler) {
  // An IBAN is taken as typed (in groups, in small letters) and kept in its one form.
  const bool iban = IbanAlani(alan);
  QList<Degisiklik> degisiklikler = girilenler;
  // The normalising comes before the length check: a Turkish IBAN has 26 characters but 32 when
  // printed in groups of four, so a typed one would otherwise fail the limit of 26. A null value
  // is left null.
  if (iban)
    for (Degisiklik& d : degisiklikler)
      if (!d.deger.isNull()) d.deger = Iban::SaklananBicim(d.deger.toString());
  // Every text is checked before anything is written.
  if (alan.uzunluk > 0)
    for (const Degisiklik& d : degisiklikler)
      if (d.deger.toString().size() > alan.uzunluk)
        throw IsHatasi(QStringLiteral("%1 numaralı personelin %2 bilgisi en çok %3 karakter olabilir: \"%4\"")
                           .arg(d.no)
                           .arg(alan.baslik)
                           .arg(alan.uzunluk)
                           .arg(d.deger.toString()),
                       kRutin);
  // An IBAN field takes only valid IBANs (or nothing).
  if (iban)
    for (const Degisiklik& d : degisiklikler)
      if (const QString hata = Iban::GirisHatasi(alan.baslik, d.deger.toString()); !hata.isEmpty())
        throw IsHatasi(QStringLiteral("%1 numaralı personelin %2").arg(d.no).arg(hata), kRutin);
  KayitSonucu sonuc;
  try {
    Numaralama::YazmaBirimi is(donem.BordroDb, Numaralama::Birim::SatirDenetimli);
    for (const Degisiklik& d : degisiklikler) {
      const Cakisma::Kisi kisi = Cakisma::KisiYap(d.no, donem.Ay, {}, d.adSoyad, {});
      // The check is made inside the unit of work, right before the row's own update. A person
      // passed over does not stop the others.
      if (!Cakisma::SatirOnun(donem.BordroDb, kisi)) {
        sonuc.yazilamayanlar << Numaralama::GecilenMetni(donem.BordroDb, kisi);
        continue;
      }
      sonuc.yazilan += int(donem.BordroDb.execute(
          QStringLiteral("UPDATE Personel_Genel SET %1 = ? WHERE Per_Ay = ? AND Per_Sira_No = ?").arg(alan.alan),
          {d.deger, donem.Ay, d.no}));
    }
    is.commit();
  } catch (const IsHatasi&) {
    // A business error keeps its own text and routine; any other exception is turned into one
    // under kRutin. On both paths commit() has not been completed.
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRutin);
  }
  return sonuc;
}

}  // namespace HizliGiris
