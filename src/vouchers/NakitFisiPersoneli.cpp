/*
 * Builds the person list of a cash voucher from one month's rows of Personel_Genel. PersonelGetir
 * turns the definition number and the chosen list entry into a set of kinds, drops the rows
 * outside it and, when asked, the leavers, and lets Secilebilir mark who may be ticked. Filtering
 * and ticking are separate: a person who may not be ticked still reaches the result. The text
 * lists and the switches are tied only by position, so an entry moved in one has to move in the
 * other.
 */
#include "vouchers/NakitFisiPersoneli.h"

#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "personnel/PersonelListesi.h"

namespace NakitFisi {

const QStringList& GenelPersonelTurleri() {
  static const QStringList l{QStringLiteral("Normal Personel + Ücretli Memur"),
                             QStringLiteral("Normal Personeller"),
                             QStringLiteral("Ücretli Memur (Sadece Ekders)"),
                             QStringLiteral("Normal + Ücretli + 657-4/B"),
                             QStringLiteral("657-4/B"),
                             QStringLiteral("İşkur Geçici Personel"),
                             QStringLiteral("Geçici SSK'lılar")};
  return l;
}

const QStringList& SgkPersonelTurleri() {
  static const QStringList l{QStringLiteral("Tüm SSKlılar"),
                             QStringLiteral("Kısmi Zamanlı Geçici Öğretici"),
                             QStringLiteral("Normal Sözleşmeli"),
                             QStringLiteral("Emekli Sözleşmeli"),
                             QStringLiteral("Normal SSklı"),
                             QStringLiteral("Emekli SSKlı"),
                             QStringLiteral("Normal SSK+Sözleşmeli"),
                             QStringLiteral("Emekli SSK+Sözleşmeli"),
                             QStringLiteral("Normal+Sözleşmeli+657-4/B"),
                             QStringLiteral("657-4/B"),
                             QStringLiteral("Geçici SSK'lılar")};
  return l;
}

// secim is the position in GenelPersonelTurleri, counted from 0. Entry 0 has no case of its own
// and lands in default, as does a value outside the list such as -1; both give kinds 0 and 1.
QList<int> GenelListeTurleri(int secim) {
  switch (secim) {
    case 1:
      return {0};
    case 2:
      return {1};
    case 3:
      return {0, 1, 10};
    case 4:
      return {10};
    case 5:
      return {11};
    case 6:
      return {7};
    default:
      return {0, 1};
  }
}

// secim is the position in SgkPersonelTurleri; entry 0 and values outside the list take the
// default. Entry 8, for example, gives kinds 2, 5 and 10 together with 12.
QList<int> SgkListeTurleri(int secim) {
  switch (secim) {
    case 1:
      return {9, 12};
    case 2:
      return {5, 12};
    case 3:
      return {6};
    case 4:
      return {2, 12};
    case 5:
      return {3};
    case 6:
      return {2, 5, 12};
    case 7:
      return {3, 6, 12};
    case 8:
      return {2, 5, 10, 12};
    case 9:
      return {10, 12};
    case 10:
      return {7, 12};
    default:
      return {2, 3, 5, 6, 7, 10, 12};
  }
}

// tanimNo counts only in family 3 and normalPersonel only in family 1. In family 3 kind 10 is
// tickable under definition 8 but not under 7 or 9, while definition 5 would accept 7, 10 and 11.
bool Secilebilir(int bytSSK, int tanimNo, int ucretli, bool normalPersonel) {
  if (ucretli == 12) return true;  // in every family
  switch (bytSSK) {
    case 0:
      return ucretli == 0 || ucretli == 1 || ucretli == 10 || ucretli == 11;
    case 1:
      if (normalPersonel) return true;
      return QList<int>{2, 3, 5, 6, 7, 9, 10}.contains(ucretli);
    case 2:
      return ucretli == 4 || ucretli == 8;
    case 3:
      switch (tanimNo) {
        case 7:
          return ucretli == 7;
        case 8:
          return ucretli == 10;
        case 9:
          return ucretli == 11;
        default:
          // Another definition: the kinds of the family's three vouchers.
          return ucretli == 7 || ucretli == 10 || ucretli == 11;
      }
    default:
      return false;
  }
}

QList<PersonelSatiri> PersonelGetir(const Donem& d, int tanimNo, int bytSSK, int secim, bool normalPersonel) {
  // An empty set means no filter by kind. It stays empty for definitions 6 and 8, which therefore
  // ignore secim.
  QList<int> turler;
  if (tanimNo == 5)
    turler = SgkListeTurleri(secim);
  else if (tanimNo != 6 && tanimNo != 8)
    turler = GenelListeTurleri(secim);
  // With a null GenelParametreler the leavers stay in the list. The limit date is worked out once,
  // before the loop, and only when it is needed.
  const bool ayrilanlarGizli = d.GenelParametreler && d.GenelParametreler->ISTEN_AYRILANLAR_GOZUKMESIN;
  const QDate sinir = ayrilanlarGizli ? Personel::AyrilanlarSinirTarihi(d) : QDate();

  QList<PersonelSatiri> liste;
  const auto& okuyucu = mvx::common::KayitOkuyuculari();
  for (mvx::db::Cursor c = d.BordroDb.query(
           QStringLiteral(
               "SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev_Yeri_Okul, Per_Vergi_No, Per_Ucretli, "
               "Per_Kadro_Durumu, Per_Islem_Tarihi FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {d.Ay});
       c.next();) {
    PersonelSatiri s;
    s.ucretli = okuyucu.toInt(c.value(5));  // an empty kind reads as 0
    if (!turler.isEmpty() && !turler.contains(s.ucretli)) continue;
    if (ayrilanlarGizli) {
      const QString kadro = mvx::common::bosMu(c.value(6)) ? QString() : c.value(6).toString();
      if (Personel::AyrilmisMi(kadro, okuyucu.toDate(c.value(7)), sinir)) continue;
    }
    s.no = okuyucu.toInt(c.value(0));
    const QString ad = MGenel::NullToTrimmedString(c.value(1)), soyad = MGenel::NullToTrimmedString(c.value(2));
    s.adSoyad = ad + u' ' + soyad;
    s.soyadAd = soyad + u' ' + ad;
    s.gorevYeri = MGenel::NullToTrimmedString(c.value(3));
    s.vergiNo = MGenel::NullToTrimmedString(c.value(4));
    s.secilebilir = Secilebilir(bytSSK, tanimNo, s.ucretli, normalPersonel);
    liste << s;
  }
  return liste;
}

}  // namespace NakitFisi
