/*
 * Builds the cash voucher of one institution by summing the selected pay runs into one totals
 * object, clsGenelNakitFisi, and spreading that object over the voucher's lines. Hesapla drives
 * it: it checks the selection, reads the month's settings, adds each run, halves the earnings for
 * an advance pass, writes the line amounts and then totals them. The order matters, because
 * halving needs the complete sums and the final totals overwrite two kinds of line. Insured lines
 * can be recomputed from the premium base, but the amount paid stays beside the new one and is the
 * one totalled.
 */
#include "vouchers/NakitFisiHesabi.h"

#include <QSet>

#include "common/Metinler.h"
#include "common/OdenenOranlar.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "vouchers/NakitFisiKaynaklari.h"

namespace NakitFisi {

namespace {

// R(x): an amount taken to four decimals, then to two by the common rounding (half away from
// zero, the program's rounding coefficient 1).
Para R(const Para& x) { return genelmodule::RoundByCoefficient(x, 1); }
// base x rate / 100, taken to four decimals.
Para oran(const Para& taban, double yuzde) { return Para::fromDoubleBankers(taban.toDouble() * yuzde / 100.0); }

// What the calculation reads of the month's constants row: the switch that works the insured
// lines out of the premium base, and the unit code. The rates are never read there: they are those
// the voucher's result rows were paid by.
struct AyAyarlari {
  // Takes effect only for voucher kinds 1 and 3, and only when the summed rows yield a set of
  // rates; see Hesapla.
  bool matrahtan = false;
  QString birimKodu;
};

// Throws when the month has no constants row. Hesapla calls it before any run is read, so a
// refusal costs no partial result.
AyAyarlari ayAyarlariniOku(const Donem& d) {
  const std::optional<Sabitler::SabitBilgileri> s = Sabitler::SabitBilgileriOku(d.BordroDb, d.Ay);
  if (!s)
    throw IsHatasi(QStringLiteral("%1 ayının sabit bilgileri girilmemiş. Nakit fişi hesaplanamaz; önce Sabit Bilgi "
                                  "Girişi ekranından bu ayın sabit bilgilerini giriniz.")
                       .arg(Module_Ortak::AyAdiGetir(d.Ay)),
                   QStringLiteral("frmGenelNakitFisi:cmdHesapla_Click"));
  return {s->Sb_SGKMatrahtanHesapla, s->Sb_BirimKodu};
}

// The rates the voucher's rows with a premium base were paid by: the salary and difference months,
// the partial month and the extra lessons the calculation sums (the overtime rows add no base).
Odenen::OdenenOranlar odenenOranlar(const KaynakBaglami& k, const DetayCalismalari& dc, bool kistel, bool ekDers) {
  Odenen::OdenenOranlar o;
  const QString no = QStringLiteral("Per_Sira_No"), matrah = QStringLiteral("Per_Emekli_Matrah");
  // Kind 1 sums no salary, difference or partial-month rows, so their rates must not be mixed in.
  if (k.bytSSK != 1) {
    if (!dc.aylar.isEmpty())
      o.ekle(Odenen::OdenenOranlariOku(k.db, {QStringLiteral("Personel_Aylik_Hesap"), no, matrah, dc.aylar, k.kisiler}));
    if (kistel)
      o.ekle(Odenen::OdenenOranlariOku(k.db, {QStringLiteral("Personel_Kistel"), no, matrah, {k.aktifAy}, k.kisiler}));
  }
  if (ekDers)
    o.ekle(Odenen::OdenenOranlariOku(
        k.db, {QStringLiteral("Ekders_Hesaplari"), no, QStringLiteral("SGK_Matrahi"), {k.ekDersAyi}, k.kisiler}));
  return o;
}

// The total an item shows.
Para kalemTutari(const clsGenelNakitFisi& t, int kalem) {
  switch (kalem) {
    case 1: return t.dblMaasVeKarsiliklar;
    case 2: return t.dblSosyalYardimlar;
    case 3: return t.dblTazminatVeOduller;
    case 4: return t.dblTahakkukToplami;
    case 5: return t.dblEkDersUcretleri;
    case 6: return t.dblGelirVergisiTevkifati;
    case 7: return t.dblGelirVergisi;
    case 8: return t.dblDamgaVergisi;
    case 9: return t.dblLojmanKirasi;
    case 10: return t.dblButceGelirleri;
    case 11: return t.dblIcra;
    case 12: return t.dblNafaka;
    case 13: return t.dblIlksan;
    case 14: return t.dblKefalet;
    case 15: return t.dblOyak;
    case 16: return t.dblSendika;
    case 17: return t.dblDisiplin;
    case 18: return t.dblBireyselEmeklilikKesintisi;
    case 19: return t.dblDigerKesintiler;
    case 20: return t.dblAdiEmanetler;
    case 21: return t.dblEmKesPersonel;
    case 22: return t.dblEmKesDevlet;
    case 23: return t.dblYuzde25GirisDevlet;
    case 24: return t.dblYuzde25GirisPersonel;
    case 25: return t.dblIkraz;
    case 26: return t.dblAskerlikBorcu;
    case 27: return t.dblEmekliKesenekleri;
    case 28: return t.dblOdenecekCeklerHesabi;
    case 29: return t.dblTahakkukToplamlari;
    case 30: return t.dblGiderYansitma;
    case 31: return t.dblGelirYansitma;
    case 32: return t.dblEmKesDevletBorc;
    case 33: return t.dblYuzde100ArtisDevlet;
    case 34: return t.dblYuzde100ArtisPersonel;
    case 35: return t.dblMaasVeKarsiliklarYansitma;
    case 36: return t.dblSosyalYardimlarYansitma;
    case 37: return t.dblTazminatVeOdullerYansitma;
    case 38: return t.dblEkDersUcretleriYansitma;
    case 39: return t.dblEmKesDevletBorcYansitma;
    case 40: return t.dblGelirVergisiYansitma;
    case 41: return t.dblDamgaVergisiYansitma;
    case 42: return t.dblLojmanKirasiYansitma;
    case 43: return t.dblVergiResimVeHarc;
    case 44: return t.dblOIV;
    case 45: return t.dblIssizlikSigortasi;
    case 46: return t.dblSigortaPrimi;
    case 47: return t.dblEKP;
    case 48: return t.dblGelirVergisiTevkifatiYansıtma;
    case 49: return t.dblGelirYansıtmaOgi;
    case 50: return t.dblEmDevBorc;
    case 51: return t.dblIssizDevBorc;
    case 52: return t.dblSskDevletBorcYansitma;
    case 53: return t.dblIssizDevBorcYansitma;
    case 54: return t.dblVergiResimVeHarcYansıtma;
    case 55: return t.dblInzibatiParaCezasi;
    case 56: return t.dblSendikaYardimi;
    case 57: return t.dblSendikaYardimiYansitma;
    case 58: return t.dblSaglikPrimiDevletBorc;
    case 59: return t.dblSaglikPrimiDevletBorcYansıtma;
    case 60: return t.dblSaglikPrimiDevlet;
    case 61: return t.dblSaglikPrimiKisi;
    case 62: return t.dblTedaviKatilimPayi;
    case 63: return t.dblIssizlikDevletA;
    case 64: return t.dblIssizlikKisi;
    case 65: return t.dblKisaVadeliDevletBorc;
    case 66: return t.dblKisaVadeliDevletBorcYansıtma;
    case 67: return t.dblKisaVadeliDevlet;
    // The two institution totals read crosswise; they are always equal.
    case 68: return t.dblSGKKurumToplamiAlacak;
    case 69: return t.dblSGKKurumToplamiBorc;
    case 70: return t.dblSGKKisiToplami;
    case 71: return t.dblTabanAylıgi;
    case 72: return t.dblTabanAylıgiYansitma;
    default: return {};
  }
}

// An insured line's amount from the premium base: std::nullopt when the item is not recomputed
// (its cell keeps the pay results' amount); an empty optional inside for a cell that is emptied.
// B is the base, E the retired staff's part of it, U the part of those who pay the unemployment
// premium (the unemployment lines take only that).
std::optional<std::optional<Para>> matrahtanTutar(int kalem, int yil, const Para& B, const Para& E, const Para& U,
                                                  const Odenen::PrimOranlari& o, bool kisaVadeliYaslilikta) {
  // The retired part is charged at its own rates, so it is taken out first: B = 10,000 and E =
  // 2,000 leave N = 8,000.
  const Para N = B - E;
  // From 2015 the old-age, health and short-term premiums have separate rates. For earlier years
  // the ssk rates stand in for the old-age ones, and the health and short-term lines are not
  // recomputed.
  const bool yeni = yil >= 2015;
  const bool emekli = E > Para();
  switch (kalem) {
    case 21:
      // Both parts are added at four decimals and rounded once. With N = 8,000 at 9 percent and E
      // = 2,000 at 7.5 percent the line is 720 + 150 = 870.00.
      return std::optional<Para>(R(oran(N, yeni ? o.yaslilikKisi : o.sskKisi) + oran(E, o.emekliKisi)));
    case 22:
      return std::optional<Para>(R(oran(N, yeni ? o.yaslilikDevlet : o.sskDevlet) + oran(E, o.emekliDevlet)));
    // These state-share lines get one common amount, so a debit and its reflection cannot drift
    // apart.
    case 32: case 39: case 50: case 52: {
      if (!yeni) return std::optional<Para>(R(oran(N, o.sskDevlet) + oran(E, o.emekliDevlet)));
      Para x = emekli ? oran(E, o.emekliDevlet) : Para();
      // From 2015 the sum is rounded after each step, and the steps cannot be merged without
      // changing results: 10.004 rounds to 10.00, and adding 0.004 again gives 10.00, whereas
      // rounding 10.008 once gives 10.01.
      x = R(x + oran(N, o.yaslilikDevlet));
      // With this option the short-term premium is carried inside the old-age line. Items 65 and
      // 66 are emptied below for the same reason, so the two conditions belong together.
      if (kisaVadeliYaslilikta) {
        x = R(x + oran(N, o.kisaVadeliDevlet));
        if (emekli) x = R(x + oran(E, o.kisaVadeliEmekli));
      }
      return std::optional<Para>(x);
    }
    case 45:
      // The state and personal rates are added before multiplying, so this line can differ by a
      // cent from the sum of the separately rounded state and personal lines.
      return std::optional<Para>(R(oran(U, o.issizlikDevlet + o.issizlikKisi)));
    case 46:
      return std::optional<Para>(R(oran(N, o.sskDevlet + o.sskKisi) + oran(E, o.emekliDevlet + o.emekliKisi)));
    case 51: case 53: case 63:
      return std::optional<Para>(R(oran(U, o.issizlikDevlet)));
    case 64:
      return std::optional<Para>(R(oran(U, o.issizlikKisi)));
    case 58: case 59: case 60:
      // The outer optional is empty here, which tells the caller to leave the cell as it is. That
      // differs from the emptied cell returned for items 65 and 66.
      if (!yeni) return std::nullopt;
      return std::optional<Para>(R(oran(N, o.saglikDevlet)));
    case 61:
      if (!yeni) return std::nullopt;
      return std::optional<Para>(R(oran(N, o.saglikKisi)));
    case 65: case 66: case 67: {
      if (!yeni) return std::nullopt;
      Para x = R(oran(N, o.kisaVadeliDevlet));
      if (emekli) x = R(x + oran(E, o.kisaVadeliEmekli));
      // The outer optional is set and the inner one is empty, so the caller clears the cell. Item
      // 67 still shows its amount under this option.
      if (kalem != 67 && kisaVadeliYaslilikta) return std::optional<Para>(std::nullopt);
      return std::optional<Para>(x);
    }
    default:
      return std::nullopt;
  }
}

// Writes the lines' amounts from the totals (items, sides, reflection and SGK-total options)
// and, given the rates the rows were paid by, recomputes the insured lines from the premium base.
void kalemTutarlariniYaz(Satirlar& satirlar, const Tanim& t, const clsGenelNakitFisi& f, const Girdi& g,
                         const std::optional<Odenen::PrimOranlari>& matrahOranlari, int yil) {
  const TanimBasligi& b = t.baslik;
  const bool alacakGecisi = b.bytButceDisiAvansVar && g.avans == AvansGecisi::Alacak;
  const bool matrahtan = matrahOranlari.has_value();
  for (int r = 0; r < kSatirSayisi; ++r) {
    const int kalem = t.satirlar[size_t(r)].kalem;
    SatirTutari& s = satirlar[size_t(r)];
    // Cleared for every line before the item is checked, so a line without a valid item ends up
    // empty instead of keeping an earlier amount.
    s.borc.reset();
    s.alacak.reset();
    s.asil.reset();
    if (kalem < 1 || kalem > kKalemSayisi) continue;
    const Para tutar = kalemTutari(f, kalem);
    // These items appear on both sides with the same figure, so they leave before a single side is
    // chosen.
    if (kalem == kKefalet || kalem == kYuzde25GirisDevlet || kalem == kTahakkukToplamlari) {
      s.borc = tutar;
      s.alacak = tutar;
      continue;
    }
    if (kalem == kTahakkukToplami) {
      (alacakGecisi ? s.alacak : s.borc) = tutar;
      continue;
    }
    std::optional<Para> deger = tutar;
    // Without reflection printing these lines hold zero, which is a value and is shown. The
    // lodging rent reflection is the exception and stays empty.
    if (YansitmaKalemi(kalem) && !b.bytYansitma) deger = kalem == kLojmanKirasiYansitma ? std::nullopt : std::optional(Para());
    if ((kalem == kSgkKurumToplamiBorc || kalem == kSgkKurumToplamiAlacak || kalem == kSgkKisiToplami) && !b.bytTutarSagda)
      deger.reset();
    // The insured lines from the premium base (a reflection line only while reflections print).
    if (matrahtan && MatrahtanHesaplananKalem(kalem, yil) && (!YansitmaKalemi(kalem) || b.bytYansitma)) {
      if (const auto yeni = matrahtanTutar(kalem, yil, f.dblSSKMatrah, f.dblSSKMatrahEmekli, f.dblIssizlikMatrah,
                                           *matrahOranlari, b.bytKisaVadeliYasliliktaCiksin)) {
        // `deger` may become empty here, while `asil` still receives the pay results' amount. The
        // original figure is therefore never lost to the totals.
        deger = *yeni;
        s.asil = tutar;
      }
    }
    (KalemTarafi(kalem) == Taraf::Borc ? s.borc : s.alacak) = deger;
  }
}

// The half of an advance pass: x / 2 taken to four decimals, then to two (half up).
Para ilkYari(const Para& x) { return R(Para::fromDoubleBankers(x.toDouble() / 2)); }

}  // namespace

bool HesapSecimi::hicbiri() const {
  if (maas || kistel || terfi || fazlaMesai || !farklar.isEmpty()) return false;
  for (bool e : ekDers)
    if (e) return false;
  return true;
}

bool HesapSecimi::sadeceTerfi() const {
  // Clearing the promotion tick in a copy and reusing hicbiri() keeps both tests in step when a
  // new kind of run is added.
  HesapSecimi digerleri = *this;
  digerleri.terfi = false;
  return terfi && digerleri.hicbiri();
}

QString DengesizlikMesaji(const KalemToplamlari& t, const QString& paraBirimi) {
  if (t.dengeli()) return {};
  const auto tutar = [&](const Para& p) {
    // Trimming removes the space left behind when no currency name is given.
    return (p.toRegionalText(2, true) + u' ' + paraBirimi).trimmed();
  };
  // The smaller total is subtracted from the larger, so the message shows a positive difference
  // whichever side is short.
  const Para fark = t.borc > t.alacak ? t.borc - t.alacak : t.alacak - t.borc;
  return QStringLiteral("Nakit fişinin borç toplamı (%1) alacak toplamına (%2) eşit değil; fark %3.")
      .arg(tutar(t.borc), tutar(t.alacak), tutar(fark));
}

std::array<int, kSatirSayisi> Kalemler(const Tanim& t) {
  std::array<int, kSatirSayisi> k{};
  for (int r = 0; r < kSatirSayisi; ++r) k[size_t(r)] = t.satirlar[size_t(r)].kalem;
  return k;
}

QString HucreMetni(const std::optional<Para>& tutar) {
  if (!tutar) return {};
  if (*tutar > Para()) return MGenel::FormatAmount(QVariant::fromValue(*tutar));
  return mvx::common::degerMetni(tutar->toDouble());
}

std::optional<Para> HucreTutari(const QString& metin) {
  // Blank text is caught first so that an empty cell stays distinct from a zero, which HucreMetni
  // shows as "0".
  if (metin.trimmed().isEmpty()) return std::nullopt;
  return MGenel::NullToCurrency(metin);
}

// Changes `t` in place and must run once, after every run has been summed; a second call would
// halve the halves. The reflections are copied from the earnings after halving, so they match what
// the pass books.
void ButceDisiAvansUygula(clsGenelNakitFisi& t, AvansGecisi gecis, bool yansitma, bool yansitmaOncesiToplam) {
  if (gecis == AvansGecisi::Yok) return;
  Para* kazanclar[] = {&t.dblMaasVeKarsiliklar, &t.dblTabanAylıgi, &t.dblSosyalYardimlar, &t.dblSendikaYardimi,
                       &t.dblTazminatVeOduller, &t.dblEkDersUcretleri, &t.dblEmKesDevletBorc, &t.dblEmDevBorc,
                       &t.dblIssizDevBorc, &t.dblSaglikPrimiDevletBorc, &t.dblKisaVadeliDevletBorc};
  // The accrual total: all eleven (the SGK state debits carry the insured persons' shares, which
  // no other earning holds).
  const auto tahakkuk = [&t] {
    return t.dblMaasVeKarsiliklar + t.dblTabanAylıgi + t.dblSosyalYardimlar + t.dblSendikaYardimi +
           t.dblTazminatVeOduller + t.dblEkDersUcretleri + t.dblEmKesDevletBorc + t.dblEmDevBorc +
           t.dblIssizDevBorc + t.dblSaglikPrimiDevletBorc + t.dblKisaVadeliDevletBorc;
  };
  const auto yansitmalar = [&t, &tahakkuk] {
    t.dblGiderYansitma = tahakkuk();
    t.dblMaasVeKarsiliklarYansitma = t.dblMaasVeKarsiliklar;
    t.dblTabanAylıgiYansitma = t.dblTabanAylıgi;
    t.dblSosyalYardimlarYansitma = t.dblSosyalYardimlar;
    t.dblSendikaYardimiYansitma = t.dblSendikaYardimi;
    t.dblTazminatVeOdullerYansitma = t.dblTazminatVeOduller;
    t.dblEkDersUcretleriYansitma = t.dblEkDersUcretleri;
    t.dblEmKesDevletBorcYansitma = t.dblEmKesDevletBorc;
    t.dblSaglikPrimiDevletBorcYansıtma = t.dblSaglikPrimiDevletBorc;
    t.dblKisaVadeliDevletBorcYansıtma = t.dblKisaVadeliDevletBorc;
    t.dblSskDevletBorcYansitma = t.dblEmDevBorc;
    t.dblIssizDevBorcYansitma = t.dblIssizDevBorc;
  };

  if (gecis == AvansGecisi::Borc) {
    // The full sum has to be taken before the loop. Earnings of 100.01 and 50.00 give F = 150.01
    // and first halves of 50.01 + 25.00 = 75.01, so the advance is 75.00.
    const Para F = tahakkuk();
    for (Para* k : kazanclar) *k = ilkYari(*k);
    t.dblTahakkukToplami = F - tahakkuk();
    if (yansitma) yansitmalar();
    return;
  }
  // Subtracting the first half makes both passes add up to the whole earning. For 100.01 and 50.00
  // the rest is 50.00 + 25.00 = 75.00, exactly the advance booked by the debit pass.
  for (Para* k : kazanclar) *k = *k - ilkYari(*k);
  t.dblTahakkukToplami = tahakkuk();
  if (yansitmaOncesiToplam) t.dblTahakkukToplamlari = t.dblTahakkukToplami;
  if (yansitma) {
    yansitmalar();
    // The deductions behind these reflections are cleared just below, so their reflections cannot
    // keep an amount either.
    t.dblGelirVergisiYansitma = Para();
    t.dblDamgaVergisiYansitma = Para();
    t.dblLojmanKirasiYansitma = Para();
    t.dblGelirVergisiTevkifatiYansıtma = Para();
  }
  // The deductions and other remaining entries are cleared so that the credit pass holds only the
  // second halves against the accrual total. A new deduction field has to be added to this list.
  for (Para* k : {&t.dblGelirVergisiTevkifati, &t.dblGelirVergisi, &t.dblDamgaVergisi, &t.dblLojmanKirasi,
                  &t.dblButceGelirleri, &t.dblIkraz, &t.dblIcra, &t.dblNafaka, &t.dblIlksan, &t.dblKefalet,
                  &t.dblOyak, &t.dblSendika, &t.dblDisiplin, &t.dblBireyselEmeklilikKesintisi,
                  &t.dblDigerKesintiler, &t.dblAdiEmanetler, &t.dblEmKesPersonel, &t.dblEmKesDevlet,
                  &t.dblInzibatiParaCezasi, &t.dblYuzde25GirisDevlet, &t.dblYuzde25GirisPersonel,
                  &t.dblYuzde100ArtisDevlet, &t.dblYuzde100ArtisPersonel, &t.dblAskerlikBorcu,
                  &t.dblEmekliKesenekleri, &t.dblOdenecekCeklerHesabi, &t.dblGelirYansitma, &t.dblGelirYansıtmaOgi,
                  &t.dblVergiResimVeHarc, &t.dblOIV, &t.dblEKP, &t.dblIssizlikSigortasi, &t.dblSigortaPrimi,
                  &t.dblSaglikPrimiDevlet, &t.dblSaglikPrimiKisi, &t.dblKisaVadeliDevlet,
                  &t.dblTedaviKatilimPayi, &t.dblIssizlikDevletA, &t.dblIssizlikKisi})
    *k = Para();
}

// Changes `satirlar` as well as returning totals, so a caller who needs the untouched lines must
// copy them first. Lines are matched to `kalemler` by position.
KalemToplamlari KalemToplamlariniHesapla(Satirlar& satirlar, const std::array<int, kSatirSayisi>& kalemler,
                                         const Para& sendikaToplami, const Para& besToplami, const ToplamAyarlari& a) {
  // Every debit that counts, reflections included. Items found in none of these sets, such as 10,
  // 27, 29 and 68 to 70, are shown on their line but add to no total.
  static const QSet<int> kBorc{1, 2, 3, 5, 6, 20, 31, 32, 35, 36, 37, 38, 39, 43, 48, 50, 51, 52, 53, 54,
                                56, 57, 58, 59, 65, 66, 71, 72};
  // A subset of the debits above, without the reflections and without items 20 and 31.
  static const QSet<int> kAsilBorc{1, 2, 3, 5, 6, 32, 43, 50, 51, 56, 58, 65, 71};
  static const QSet<int> kAsilKesinti{7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25,
                                      26, 33, 34, 44, 45, 46, 47, 49, 55, 60, 61, 62, 63, 64, 67};
  static const QSet<int> kAlacak = kAsilKesinti + QSet<int>{28, 30, 40, 41, 42};

  KalemToplamlari t;
  for (int r = 0; r < kSatirSayisi; ++r) {
    const int kalem = kalemler[size_t(r)];
    SatirTutari& s = satirlar[size_t(r)];
    // The list sums replace the line amounts before anything is read, so the cell and the total
    // agree. The union line is replaced only when the unions are listed separately, the pension
    // line always.
    if (kalem == kSendika && a.sendikalarAyriAyri) s.alacak = sendikaToplami;
    if (kalem == kBireyselEmeklilik) s.alacak = besToplami;
    // An insured line recomputed from the base counts with the pay results' amount.
    const bool asil = a.matrahtan && MatrahtanHesaplananKalem(kalem, a.yil) && s.asil && *s.asil > Para();
    const Para borc = asil ? *s.asil : s.borc.value_or(Para());
    const Para alacak = asil ? *s.asil : s.alacak.value_or(Para());
    if (kalem == kTahakkukToplami) {
      // On an ordinary voucher the accrual total is shown but not counted. On an advance voucher
      // it counts as a real entry on the side of the pass.
      if (!a.butceDisiAvans) continue;
      if (a.avans == AvansGecisi::Borc) {
        t.borc += borc;
        t.asilBorc += borc;
      } else {
        t.alacak += alacak;
        t.asilKesinti += alacak;
      }
      continue;
    }
    if (kBorc.contains(kalem)) t.borc += borc;
    if (kAsilBorc.contains(kalem)) t.asilBorc += borc;
    if (kAlacak.contains(kalem)) t.alacak += alacak;
    if (kAsilKesinti.contains(kalem)) t.asilKesinti += alacak;
    if (kalem == kGelirVergisiTevkifati) {
      t.ogi += borc;
      // The allowance is already contained in the income tax, so its debit is taken off the real
      // deductions: deductions of 1,000 with an allowance of 150 leave 850. The credit total is
      // not reduced.
      if (a.agiGelirVergisine) t.asilKesinti -= borc;
    }
  }
  return t;
}

// The empty-selection checks come before any database read. Later steps work on copies of the
// definition and the input, so the caller's `g` is unchanged.
Sonuc Hesapla(const Donem& d, const Girdi& g) {
  if (g.hesaplar.hicbiri()) throw SecimEksik(kHesapSecilmemis, kHesapSecilmemisBaslik);
  if (g.kisiler.isEmpty()) throw SecimEksik(kPersonelSecilmemis, kPersonelSecilmemisBaslik);
  const AyAyarlari o = ayAyarlariniOku(d);

  // Every calculation adds the minimum living allowance to the income tax.
  Tanim tanim = g.tanim;
  TanimBasligi& b = tanim.baslik;
  b.bytBaslikTekSatir = true;

  KaynakBaglami k;
  k.db = d.BordroDb;
  k.aktifAy = d.Ay;
  k.calismaYili = d.yil();
  k.ekDersAyi = g.ekDersAyi > 0 ? g.ekDersAyi : d.Ay;
  k.kisiler = g.kisiler;
  k.bytSSK = g.bytSSK;
  k.sosyalYardimUcrette = b.bytSosyalYardimUcretteCiksin;
  k.kisaVadeliYaslilikta = b.bytKisaVadeliYasliliktaCiksin;
  k.emTazm160Hesapta = b.bytEmTazm160Hesapta;
  k.normalPersonel = b.bytNormalPersonel;

  Sonuc s;
  const HesapSecimi& h = g.hesaplar;
  // Needed only when promotions are the sole run, and read before the summing options are filled
  // because it is handed on through them.
  if (h.sadeceTerfi()) s.negatifTerfiDamgaToplami = NegatifTerfiDamgaToplami(k);

  ToplamSecenekleri ts;
  ts.araToplamlar = b.bytAraToplamlariYaz;
  ts.agiGelirVergisine = true;
  ts.yansitmaOncesiToplam = b.bytYansitmaOncesiToplam;
  ts.yansitma = b.bytYansitma;
  ts.kisaVadeliYaslilikta = b.bytKisaVadeliYasliliktaCiksin;
  ts.bytSSK = g.bytSSK;
  ts.negatifTerfiDamgaToplami = s.negatifTerfiDamgaToplami;

  clsGenelNakitFisi& f = s.fis;
  DetayCalismalari dc;
  // `dc` records which runs the union and pension lists and the rates must cover. It has to be
  // complete before those are built.
  dc.ekDers = h.ekDers[0];
  if (g.bytSSK != 1) {
    // The monthly run with the ticked difference periods, the partial month, the promotions.
    if (h.maas) dc.aylar << d.Ay;
    // A difference period is stored as month 12 plus its number, so difference 3 is month 15.
    for (int fark : h.farklar) dc.aylar << 12 + fark;
    dc.kistel = h.kistel;
    dc.terfi = h.terfi;
    if (!dc.aylar.isEmpty()) ToplamlariGuncelle(f, MaasKistelFarkRecordsetiOlustur(k, dc.aylar, 1), ts);
    // Built once for all runs in `dc`, extra lessons included, which is why the extra-lesson block
    // below does not build them again for these kinds.
    s.sendikalar = SendikaDetayiOlustur(k, d.SabitDb, dc);
    s.besler = BesDetayiOlustur(k, d.SabitDb, dc, &s.uyarilar);
    if (h.kistel) ToplamlariGuncelle(f, MaasKistelFarkRecordsetiOlustur(k, {d.Ay}, 2), ts);
    if (h.terfi) ToplamlariGuncelle(f, TerfiRecordsetiOlustur(k), ts);
  }
  if (h.ekDers[0]) {
    // Kind 1 skipped the block above, so its lists have not been built yet.
    if (g.bytSSK == 1) {
      s.sendikalar = SendikaDetayiOlustur(k, d.SabitDb, dc);
      s.besler = BesDetayiOlustur(k, d.SabitDb, dc, &s.uyarilar);
    }
    ToplamlariGuncelle(f, EkDersRecordsetiOlustur(k), ts);
  }
  if (h.fazlaMesai) ToplamlariGuncelle(f, FazlaMesaiRecordsetiOlustur(k), ts);
  DetayKodlariniKopyala(s.sendikalar, tanim.satirlar, false);
  DetayKodlariniKopyala(s.besler, tanim.satirlar, true);

  // A pass left in the input is ignored when the definition has no out-of-budget advance.
  const AvansGecisi avans = b.bytButceDisiAvansVar ? g.avans : AvansGecisi::Yok;
  if (avans != AvansGecisi::Yok) {
    ButceDisiAvansUygula(f, avans, b.bytYansitma, b.bytYansitmaOncesiToplam);
    if (avans == AvansGecisi::Alacak) {
      // The credit pass has cleared the deductions. Lists kept here would put their sums back on
      // the union and pension lines when the totals are taken.
      s.sendikalar.clear();
      s.besler.clear();
    }
  }

  const int yil = d.yil();
  Girdi gecerli = g;
  gecerli.avans = avans;
  // An insured voucher of a month that works its insured lines out of the base takes the rates its
  // rows were paid by; rows without one set of them keep the premiums paid, and the user is told.
  std::optional<Odenen::PrimOranlari> matrahOranlari;
  if ((g.bytSSK == 1 || g.bytSSK == 3) && o.matrahtan) {
    const Odenen::OdenenOranlar odenen = odenenOranlar(k, dc, h.kistel, h.ekDers[0]);
    // Stays empty when the rows do not share one set of rates; the lines then keep the paid
    // premiums.
    matrahOranlari = odenen.oranlar();
    if (const QString aciklama = odenen.aciklama(); !aciklama.isEmpty()) s.uyarilar << aciklama;
  }
  kalemTutarlariniYaz(s.satirlar, tanim, f, gecerli, matrahOranlari, yil);
  // Copied before KalemToplamlariniHesapla overwrites the union and pension lines with their list
  // sums.
  s.hamSatirlar = s.satirlar;

  // The unit code in the fifth functional-code column of every line with a functional code.
  for (int r = 0; r < kSatirSayisi; ++r) {
    const TanimSatiri& t = tanim.satirlar[size_t(r)];
    // Blank-only codes count as none, and such lines keep an unset unit code.
    if (!(t.fonksiyonel[0] + t.fonksiyonel[1] + t.fonksiyonel[2] + t.fonksiyonel[3]).trimmed().isEmpty())
      s.birimKodu[size_t(r)] = o.birimKodu;
  }

  ToplamAyarlari a;
  a.sendikalarAyriAyri = b.bytSendikalarAyriAyri;
  a.agiGelirVergisine = true;
  a.butceDisiAvans = b.bytButceDisiAvansVar;
  a.avans = avans;
  // Taken from the rates actually found and not from the month's switch, so the totals follow what
  // was done to the lines.
  a.matrahtan = matrahOranlari.has_value();
  a.yil = yil;
  s.toplamlar = KalemToplamlariniHesapla(s.satirlar, Kalemler(tanim), DetayAlacakToplami(s.sendikalar),
                                         DetayAlacakToplami(s.besler), a);
  return s;
}

}  // namespace NakitFisi
