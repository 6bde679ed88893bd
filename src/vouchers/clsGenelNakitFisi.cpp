#include "vouchers/clsGenelNakitFisi.h"

namespace {

// The plain amount format "0.00" read back: two decimals, a half going away from zero.
Para f(const Para& x) { return x.roundHalfAwayFromZero(2); }

}  // namespace

void ToplamlariGuncelle(clsGenelNakitFisi& t, const clsGenelNakitFisi& rst, const ToplamSecenekleri& s) {
  const auto r = [](const Para& sutun) { return f(sutun); };
  const Para N = f(s.negatifTerfiDamgaToplami);
  // The accrual of the rows as its lines print: the eleven earnings lines, each rounded, so that
  // the accrual total and the expense reflection are the sums of the lines above them.
  const Para tahakkuk = r(rst.dblMaasVeKarsiliklar) + r(rst.dblTabanAylıgi) + r(rst.dblSosyalYardimlar) +
                        r(rst.dblSendikaYardimi) + r(rst.dblTazminatVeOduller) + r(rst.dblEkDersUcretleri) +
                        r(rst.dblEmKesDevletBorc) + r(rst.dblEmDevBorc) + r(rst.dblIssizDevBorc) +
                        r(rst.dblSaglikPrimiDevletBorc) + r(rst.dblKisaVadeliDevletBorc);

  // 1. Earnings.
  t.dblMaasVeKarsiliklar += r(rst.dblMaasVeKarsiliklar);
  t.dblTabanAylıgi += r(rst.dblTabanAylıgi);
  t.dblSosyalYardimlar += r(rst.dblSosyalYardimlar);
  t.dblSendikaYardimi += r(rst.dblSendikaYardimi);
  t.dblTazminatVeOduller += r(rst.dblTazminatVeOduller);
  // 2.
  if (s.araToplamlar) t.dblTahakkukToplami += tahakkuk;
  // 3.
  t.dblEkDersUcretleri += r(rst.dblEkDersUcretleri);
  t.dblGelirVergisiTevkifati += r(rst.dblGelirVergisiTevkifati);
  // 4. The minimum living allowance goes back into the income tax.
  t.dblGelirVergisi += r(rst.dblGelirVergisi) + (s.agiGelirVergisine ? r(rst.dblGelirVergisiTevkifati) : Para());
  // 5., 6.
  t.dblDamgaVergisi += r(rst.dblDamgaVergisi) - N;
  t.dblLojmanKirasi += r(rst.dblLojmanKirasi);
  // 7. (The month's special transaction tax is always 0.)
  if (s.araToplamlar) t.dblButceGelirleri += r(rst.dblButceGelirleri) - N;
  // 8. Deductions.
  t.dblIcra += r(rst.dblIcra);
  t.dblNafaka += r(rst.dblNafaka);
  t.dblIlksan += r(rst.dblIlksan);
  t.dblKefalet += r(rst.dblKefalet);
  t.dblOyak += r(rst.dblOyak);
  t.dblSSKMatrah += r(rst.dblSSKMatrah);
  t.dblSSKMatrahEmekli += r(rst.dblSSKMatrahEmekli);
  t.dblIssizlikMatrah += r(rst.dblIssizlikMatrah);
  t.dblSendika += r(rst.dblSendika);
  t.dblDisiplin += r(rst.dblDisiplin);
  t.dblBireyselEmeklilikKesintisi += r(rst.dblBireyselEmeklilikKesintisi);
  t.dblDigerKesintiler += r(rst.dblDigerKesintiler);
  // 9.
  if (s.araToplamlar) t.dblAdiEmanetler += r(rst.dblAdiEmanetler);
  // 10. Pension and premium shares.
  t.dblInzibatiParaCezasi += r(rst.dblInzibatiParaCezasi);
  t.dblEmKesPersonel += r(rst.dblEmKesPersonel);
  t.dblEmKesDevlet += r(rst.dblEmKesDevlet);
  t.dblEmKesDevletBorc += r(rst.dblEmKesDevletBorc);
  t.dblEmDevBorc += r(rst.dblEmDevBorc);
  t.dblSaglikPrimiDevletBorc += r(rst.dblSaglikPrimiDevletBorc);
  t.dblSaglikPrimiDevlet += r(rst.dblSaglikPrimiDevlet);
  t.dblSaglikPrimiKisi += r(rst.dblSaglikPrimiKisi);
  t.dblKisaVadeliDevletBorc += r(rst.dblKisaVadeliDevletBorc);
  t.dblKisaVadeliDevlet += r(rst.dblKisaVadeliDevlet);
  // 11., 12. The social-security institution's and the persons' totals.
  t.dblSGKKurumToplamiBorc += r(rst.dblSgkDevletPayi) + r(rst.dblSaglikPrimiDevlet) +
                              (s.kisaVadeliYaslilikta ? Para() : r(rst.dblKisaVadeliDevlet));
  t.dblSGKKurumToplamiAlacak = t.dblSGKKurumToplamiBorc;
  t.dblSGKKisiToplami += r(rst.dblEmKesPersonel) + r(rst.dblSaglikPrimiKisi);
  // 13. The entry increase of persons promoted within the salary counts on the 100 % lines.
  t.dblYuzde25GirisDevlet += r(rst.dblYuzde25GirisDevlet) - f(rst.dblArtisDevletMaas);
  t.dblYuzde25GirisPersonel += r(rst.dblYuzde25GirisPersonel) - f(rst.dblArtisPersonelMaas);
  t.dblYuzde100ArtisDevlet += r(rst.dblYuzde100ArtisDevlet) + f(rst.dblArtisDevletMaas);
  t.dblYuzde100ArtisPersonel += r(rst.dblYuzde100ArtisPersonel) + f(rst.dblArtisPersonelMaas);
  t.dblArtisDevletMaas = rst.dblArtisDevletMaas;
  t.dblArtisPersonelMaas = rst.dblArtisPersonelMaas;
  // 14., 15.
  t.dblIkraz += r(rst.dblIkraz);
  t.dblAskerlikBorcu += r(rst.dblAskerlikBorcu);
  t.dblTedaviKatilimPayi += r(rst.dblTedaviKatilimPayi);
  if (s.araToplamlar) t.dblEmekliKesenekleri += r(rst.dblEmekliKesenekleri);
  // 16. Net pay: the negative promotion nets' stamp duty is paid back to the persons.
  t.dblOdenecekCeklerHesabi += r(rst.dblOdenecekCeklerHesabi) + N - r(rst.dblGelirVergisiTevkifati);
  // 17.
  if (s.yansitmaOncesiToplam) t.dblTahakkukToplamlari += tahakkuk + r(rst.dblGelirVergisiTevkifati);
  // 18.
  t.dblIssizDevBorc += r(rst.dblIssizDevBorc);
  t.dblIssizlikDevletA += r(rst.dblIssizlikDevletA);
  t.dblIssizlikKisi += r(rst.dblIssizlikKisi);
  // 19. The month's special transaction tax and education contribution: always 0.
  t.dblVergiResimVeHarc = Para();
  t.dblOIV = Para();
  t.dblEKP = Para();
  // 20. The reflection accounts.
  if (s.yansitma) {
    const Para agi = s.agiGelirVergisine ? r(rst.dblGelirVergisiTevkifati) : Para();
    // The expense reflection account is the sum of the reflection lines it closes, each as printed
    // (the accrual total as one figure can differ from its lines rounded each by a kuruş).
    t.dblGiderYansitma += tahakkuk + f(t.dblVergiResimVeHarc);
    t.dblMaasVeKarsiliklarYansitma += r(rst.dblMaasVeKarsiliklar);
    t.dblTabanAylıgiYansitma += r(rst.dblTabanAylıgi);
    t.dblSosyalYardimlarYansitma += r(rst.dblSosyalYardimlar);
    t.dblSendikaYardimiYansitma += r(rst.dblSendikaYardimi);
    t.dblTazminatVeOdullerYansitma += r(rst.dblTazminatVeOduller);
    t.dblEkDersUcretleriYansitma += r(rst.dblEkDersUcretleri);
    t.dblEmKesDevletBorcYansitma += r(rst.dblEmKesDevletBorc);
    t.dblSskDevletBorcYansitma += r(rst.dblEmDevBorc);
    t.dblIssizDevBorcYansitma += r(rst.dblIssizDevBorc);
    t.dblSaglikPrimiDevletBorcYansıtma += r(rst.dblSaglikPrimiDevletBorc);
    t.dblKisaVadeliDevletBorcYansıtma += r(rst.dblKisaVadeliDevletBorc);
    t.dblGelirVergisiYansitma += r(rst.dblGelirVergisi) + agi;
    // The revenue reflection account likewise: the sum of its income-tax, stamp-duty and rent lines.
    t.dblGelirYansitma += r(rst.dblGelirVergisi) + agi + r(rst.dblDamgaVergisi) - N + r(rst.dblLojmanKirasi);
    t.dblDamgaVergisiYansitma += r(rst.dblDamgaVergisi) - N;
    t.dblLojmanKirasiYansitma += r(rst.dblLojmanKirasi);
    t.dblGelirVergisiTevkifatiYansıtma += r(rst.dblGelirVergisiTevkifati);
    t.dblGelirYansıtmaOgi += r(rst.dblGelirVergisiTevkifati);
    t.dblVergiResimVeHarcYansıtma += f(t.dblVergiResimVeHarc);
  }
  // 21.
  t.dblIssizlikSigortasi += r(rst.dblIssizlikSigortasi);
  t.dblSigortaPrimi += r(rst.dblSigortaPrimi);
}
