/*
 * Translates voucher line items between number and caption, and answers three fixed questions
 * about an item: which side it is on, whether it is a reflection item, and whether it is
 * recomputed from the premium base. The caption list sets the order; KalemAdi and KalemNo work on
 * it by position, while the three classifiers switch on the number alone. No call changes state,
 * so the functions can be used in any order. A new or moved item has to be carried through the
 * list, kKalemSayisi and the switches together.
 */
#include "vouchers/NakitFisiKalemleri.h"

namespace NakitFisi {

const QStringList& KalemAdlari() {
  // Built on the first call and shared from then on. A caption's position is its item number less
  // one: "TAHAKKUK TOPLAMI" at index 3 is item 4. Definitions store the number, so inserting or
  // reordering captions would give their saved lines another meaning.
  static const QStringList adlar{
      QStringLiteral("Maaş ve Karşılıklar"),
      QStringLiteral("Sosyal Yardımlar"),
      QStringLiteral("Tazminat ve Ödüller"),
      QStringLiteral("TAHAKKUK TOPLAMI"),
      QStringLiteral("Ek Ders Ücretleri"),
      QStringLiteral("Gelir Vergisi Tevkifatı"),
      QStringLiteral("Gelir Vergisi"),
      QStringLiteral("Damga Vergisi"),
      QStringLiteral("Lojman Kirası"),
      QStringLiteral("BÜTÇE GELİRLERİ"),
      QStringLiteral("İcra"),
      QStringLiteral("Nafaka"),
      QStringLiteral("İlksan"),
      QStringLiteral("Kefalet"),
      QStringLiteral("Oyak"),
      QStringLiteral("Sendika"),
      QStringLiteral("Disiplin Cezası"),
      QStringLiteral("Bireysel Emeklilik Kesintisi"),
      QStringLiteral("Diğer Kesintiler"),
      QStringLiteral("ADİ EMANETLER"),
      QStringLiteral("Emekli Şahıs Kesintisi"),
      QStringLiteral("Emekli Devlet Kesintisi"),
      QStringLiteral("%25 İlk Giriş Devlet"),
      QStringLiteral("%25 İlk Giriş Personel"),
      QStringLiteral("İkraz"),
      QStringLiteral("Askerlik Borçlanması"),
      QStringLiteral("EMEKLİ KESENEKLERİ"),
      QStringLiteral("Ödenecek Çekler Hesabı"),
      QStringLiteral("TAHAKKUK TOPLAMLARI"),
      QStringLiteral("Gider Yansıtma Hesabı"),
      QStringLiteral("Gelir Yansıtma Hesabı"),
      QStringLiteral("Em.Kes.Devlet (Borç)"),
      QStringLiteral("%100 Artış Devlet"),
      QStringLiteral("%100 Artış Personel"),
      QStringLiteral("Maaş ve Karşılıklar (Yansıtma)"),
      QStringLiteral("Sosyal Yardımlar (Yansıtma)"),
      QStringLiteral("Tazminat ve Ödüller (Yansıtma)"),
      QStringLiteral("Ek Ders Ücretleri (Yansıtma)"),
      QStringLiteral("Emekli Devlet Kesintisi(Borç) (Yansıtma)"),
      QStringLiteral("Gelir Vergisi (Yansıtma)"),
      QStringLiteral("Damga Vergisi (Yansıtma)"),
      QStringLiteral("Lojman Kirası (Yansıtma)"),
      QStringLiteral("Vergi Resim Ve Harç"),
      QStringLiteral("Özel İşlem Vergisi"),
      QStringLiteral("Işsizlik Sigortası"),
      QStringLiteral("Sigorta Primi"),
      QStringLiteral("Eğitime Katkı Payı"),
      QStringLiteral("Gelir Vergisi (Red ve İade)"),
      QStringLiteral("Gelir Yansıtma Hesabı(ÖGİ)"),
      QStringLiteral("Emekli Devlet Borç(SSK)"),
      QStringLiteral("İşsizlik Devlet Borç(SSK)"),
      QStringLiteral("Emekli Devlet Borç(SSK)(Yansıtma)"),
      QStringLiteral("İşsizlik Devlet Borç(SSK)(Yansıtma)"),
      QStringLiteral("Vergi Resim Ve Harç(Yansıtma)"),
      QStringLiteral("İnzibati Para Cezası"),
      QStringLiteral("Sendika Yardımı"),
      QStringLiteral("Sendika Yardımı (Yansıtma)"),
      QStringLiteral("Sağlık Primi Devlet Borç"),
      QStringLiteral("Sağlık Primi Devlet Borç (Yansıtma)"),
      QStringLiteral("Sağlık Primi Devlet Alacak"),
      QStringLiteral("Sağlık Primi Kişi"),
      QStringLiteral("Tedavi Katilim Payı"),
      QStringLiteral("İşsizlik Devlet Alacak"),
      QStringLiteral("İşsizlik Kişi"),
      QStringLiteral("Kısa Vadeli Sig.Kol. Borç"),
      QStringLiteral("Kısa Vadeli Sig.Kol. Borç (Yansıtma)"),
      QStringLiteral("Kısa Vadeli Sig.Kol. Alacak"),
      QStringLiteral("SGK Kurum Toplamı Borç"),
      QStringLiteral("SGK Kurum Toplamı Alacak"),
      QStringLiteral("SGK Kişi Toplamı"),
      QStringLiteral("Taban Aylığı"),
      QStringLiteral("Taban Aylığı (Yansıtma)"),
  };
  return adlar;
}

QString KalemAdi(int kalem) {
  // at() needs a valid index, so 0 and 73 are turned away before the shift to a zero-based
  // position.
  if (kalem < 1 || kalem > kKalemSayisi) return {};
  return KalemAdlari().at(kalem - 1);
}

int KalemNo(const QString& ad) {
  // The comparison is exact in case and spelling, so item 45 is found only with the dotless
  // capital it has in the list. A caption not found gives -1, which becomes 0, the same value as
  // kBosKalem.
  const qsizetype i = KalemAdlari().indexOf(ad);
  return i < 0 ? 0 : int(i) + 1;
}

Taraf KalemTarafi(int kalem) {
  // Only the debit items are listed. Everything else falls to credit, including 0 and numbers
  // outside the range, so a new debit item must be added here.
  switch (kalem) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 31: case 32: case 35: case 36: case 37:
    case 38: case 39: case 43: case 48: case 50: case 51: case 52: case 53: case 54: case 56:
    case 57: case 58: case 59: case 65: case 66: case 68: case 71: case 72:
      return Taraf::Borc;
    default:
      return Taraf::Alacak;
  }
}

bool YansitmaKalemi(int kalem) {
  // Items 40, 41 and 42 are the reflection items that KalemTarafi puts on the credit side; the
  // others in this list are debit.
  switch (kalem) {
    case 35: case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 52: case 53:
    case 54: case 57: case 59: case 66: case 72:
      return true;
    default:
      return false;
  }
}

bool MatrahtanHesaplananKalem(int kalem, int yil) {
  switch (kalem) {
    case 21: case 22: case 32: case 39: case 45: case 46: case 50: case 51: case 52: case 53:
    case 63: case 64:
      return true;
    // Item 58 gives false for 2014 and true for 2015, while item 21 above gives true for both.
    case 58: case 59: case 60: case 61: case 65: case 66: case 67:
      return yil >= 2015;
    default:
      return false;
  }
}

}  // namespace NakitFisi
