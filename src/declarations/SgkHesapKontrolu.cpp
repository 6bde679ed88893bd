#include "declarations/SgkHesapKontrolu.h"

#include <cmath>

#include "common/Hata.h"
#include "common/ListeKurumDongusu.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "declarations/Hucreler.h"
#include "declarations/SgkListeleri.h"
#include "declarations/SgkListesi.h"
#include "engine/PersonelTurleri.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Bildirge {

namespace {

QString oranMetni(double oran) { return MGenel::FormatAmount2(oran); }
double yuvarlaOran(float oran) { return std::round(double(oran) * 100.0) / 100.0; }
// A share of a base at a rate (per cent), rounded to two decimals as it is shown.
Para pay(const Para& matrah, double oran) {
  return Para::fromDoubleBankers(matrah.toDouble() * oran / 100.0).roundHalfAwayFromZero(2);
}

Para mutlak(const Para& p) { return p.isNegative() ? -p : p; }

void etiketle(SonucIzgarasi& s) {
  static const char16_t* const etiketler[] = {
      u" Kısa Vadeli Sigorta Kolları Primi", u" Malüllük, Yaşlılık ve Ölüm Sigortası Primi",
      u" Genel Sağlık Sigortası Primi",       u" Sosyal Güvenlik Destek Primi",
      u" NET PRİM TUTARI",                    u" İşsizlik Sigortası Primi",
      u" ÖDENECEK NET TUTAR",                 u" Gün Sayısı",
      u" Kişi Sayısı",                        u" İşe Giren Kişi Sayısı",
      u" İşten Çıkan Kişi Sayısı"};
  for (int r = 1; r <= s.satirSayisi; ++r) s.hucre[size_t(r)][1] = QString::fromUtf16(etiketler[r - 1]);
}

// The result tables of a run and their share columns in the panel's column order.
struct SonucTablosu {
  const char* tablo;
  std::array<const char*, kPanelSutunu + 1> sutun;  // by panel column; nullptr for the sums
};
const SonucTablosu& sonucTablosu(Kaynak k) {
  static const SonucTablosu maas{"Personel_Aylik_Hesap",
                                 {nullptr, nullptr, "Per_KisaVadeliDevlet", "Per_YaslilikPrimiDevlet",
                                  "Per_YaslilikPrimiKisi", nullptr, "Per_SaglikPrimiDevlet", "Per_SaglikPrimiKisi",
                                  nullptr, nullptr, "Per_TazminatDevlet", "Per_TazminatPersonel", nullptr, nullptr,
                                  "Per_GELIRLERTOPLAMI", "Per_KESINTILERTOPLAMI", "Per_Net"}};
  static const SonucTablosu kistel{"Personel_Kistel", maas.sutun};
  static const SonucTablosu ekDers{"Ekders_Hesaplari",
                                   {nullptr, nullptr, "SGK_KisaVadeliDevlet", "SGK_YaslilikPrimiDevlet",
                                    "SGK_YaslilikPrimiKisi", nullptr, "SGK_SaglikPrimiDevlet", "SGK_SaglikPrimiKisi",
                                    nullptr, nullptr, "SGK_IssizlikDevlet", "SGK_IssizlikKisi", nullptr, nullptr,
                                    "TahakkukToplami", "KesintiToplami", "NetTutar"}};
  return k == Kaynak::EkDers ? ekDers : k == Kaynak::Kistel ? kistel : maas;
}
constexpr std::array<Kaynak, 3> kPanelKaynaklari{Kaynak::Maas, Kaynak::EkDers, Kaynak::Kistel};

void toplamlariHesapla(PanelSatiri& s) {
  s[5] = s[3] + s[4];
  s[8] = s[6] + s[7];
  s[9] = s[2] + s[3] + s[4] + s[6] + s[7];
  s[12] = s[10] + s[11];
  s[13] = s[9] + s[12];
}

// Runs `adim` on the institutions of the given numbers, each with a period of its own made from the
// chosen period `secili` (its month and year) and in one
// unit of work. Each is the institution the grid lists under that number (its name as the list
// was made): the loop opens it only while it is still at its number and its file is its own.
QStringList kurumlardaCalistir(const Donem& secili, const mvx::grid::Sheet& g, const QList<int>& kurumNolari,
                               const std::function<void(const Donem&)>& adim, mvx::liste::ListeIlerleme& ilerleme) {
  QList<mvx::liste::KurumDongusu::Kurum> kurumlar;
  for (int no : kurumNolari) {
    QString ad;
    for (int r = 1; r <= g.maxRows() && ad.isEmpty(); ++r)
      if (int(hucreTutari(g, r, Sutun::KurumNo).toLongBankers()) == no) ad = g.text(r, Sutun::KurumAdi).trimmed();
    kurumlar.append({no, ad});
  }
  const mvx::liste::KurumDongusu dongu;
  return dongu.calistir(secili, kurumlar, adim, ilerleme).hatalar;
}

}  // namespace

SgkOranlari SgkBilgileriniOku(const Donem& donem) {
  SgkOranlari o;
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Sb_SSK_Isyeri_Sicil_No, Sb_SGKYaslilikPrimiDevlet, Sb_SGKSaglikPrimiDevlet, "
                     "Sb_SGKYaslilikPrimiKisi, Sb_SGKSaglikPrimiKisi, Sb_SGKKisaVadeliDevlet, "
                     "Sb_SGKKisaVadeliDevletEmekli, Sb_Emekli_SSK_Dev, Sb_Emekli_SSK_Per, Sb_Issizlik_Dev, "
                     "Sb_Issizlik_Per FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"),
      {donem.Ay});
  if (!c.next()) {
    o.isyeriSicilNo = QString(23, u' ');
    return o;
  }
  o.isyeriSicilNo = MGenel::NullToTrimmedString(c.value(0)).leftJustified(23, u' ', true);
  const auto oran = [&](int i) { return float(MGenel::NullToCurrency(c, i).toDouble()); };
  o.yaslilikDevlet = oran(1);
  o.saglikDevlet = oran(2);
  o.yaslilikKisi = oran(3);
  o.saglikKisi = oran(4);
  o.kisaVadeli = oran(5);
  o.kisaVadeliEmekli = oran(6);
  o.emekliDevlet = oran(7);
  o.emekliKisi = oran(8);
  o.issizlikDevlet = oran(9);
  o.issizlikKisi = oran(10);
  return o;
}

HesapKontrolu HESAP_KONTROL(const mvx::grid::Sheet& g, const SgkOranlari& o, int odemeSayisi) {
  HesapKontrolu h;
  // A branch's rate on the normal base: the state's and the person's shares together.
  const double kisaOrani = double(o.kisaVadeli);
  const double yaslilikOrani = yuvarlaOran(o.yaslilikDevlet) + yuvarlaOran(o.yaslilikKisi);
  const double saglikOrani = yuvarlaOran(o.saglikDevlet) + yuvarlaOran(o.saglikKisi);
  const auto destekPrimi = [&](const Para& m) {
    return pay(m, yuvarlaOran(o.emekliDevlet)) + pay(m, yuvarlaOran(o.emekliKisi));
  };
  const auto issizlikPrimi = [&](const Para& m) {
    return pay(m, yuvarlaOran(o.issizlikDevlet)) + pay(m, yuvarlaOran(o.issizlikKisi));
  };
  // The payroll rounds each person's shares apart, in each pay run of the month: a person's listed
  // premium of a branch may differ from the branch's rate on his base by at most half a kuruş a
  // rounded share and run. The short-term premium is one share; the state's and the person's
  // health shares two; the old-age premium the rest of the state's figure less its health and
  // short-term shares and of the person's less his health share, five; the support and
  // unemployment premiums two. A difference within that is rounding; beyond it, real.
  const int odeme = odemeSayisi < 1 ? 1 : odemeSayisi;
  const auto yuvarlamaSiniri = [odeme](int pay) { return Para::fromTenThousandths(qint64(odeme) * pay * 50); };
  enum Kol { KisaVadeli, Yaslilik, Saglik, Destek, Issizlik, KolSayisi };
  static const char16_t* const kolAdlari[KolSayisi] = {u"Kısa Vadeli", u"MYÖ", u"GSS", u"SGDP", u"İşsizlik"};
  static constexpr int kolPaylari[KolSayisi] = {1, 5, 2, 2, 2};

  // The unemployment premium is computed on the normal base of the persons whose document kind
  // takes it: SGK computes none for document kinds 13 and 2, whatever the month's rates.
  Para normal, issizlikMatrahi, emekli;
  std::array<Para, KolSayisi> bordroKol{};
  std::array<bool, KolSayisi> kisiFarki{};
  qint64 gun = 0;
  int giren = 0, cikan = 0;
  for (int r = 1; r <= g.maxRows(); ++r) {
    gun += hucreTutari(g, r, Sutun::SgkGun).toLongBankers();
    if (!g.text(r, Sutun::Giris).trimmed().isEmpty()) ++giren;
    if (!g.text(r, Sutun::Cikis).trimmed().isEmpty()) ++cikan;
    const Para normalPek = hucreTutari(g, r, Sutun::PekNormal);
    const Para emekliPek = hucreTutari(g, r, Sutun::PekEmekli);
    const bool issizlikli = !Hesaplama::IssizlikPrimsizBelge(BastakiSayi(g.text(r, Sutun::BelgeTuru)));
    normal += normalPek;
    emekli += emekliPek;
    if (issizlikli) issizlikMatrahi += normalPek;

    // The person's own premiums as the grid lists them, and as SGK's rates make them on his bases.
    std::array<Para, KolSayisi> kisi{};
    kisi[KisaVadeli] = hucreTutari(g, r, Sutun::KisaVadeli);
    kisi[emekliPek.isZero() ? Yaslilik : Destek] = hucreTutari(g, r, Sutun::Yaslilik);
    kisi[Saglik] = hucreTutari(g, r, Sutun::Saglik);
    kisi[Issizlik] = hucreTutari(g, r, Sutun::Issizlik);
    const std::array<Para, KolSayisi> beklenen{pay(normalPek + emekliPek, kisaOrani), pay(normalPek, yaslilikOrani),
                                              pay(normalPek, saglikOrani), destekPrimi(emekliPek),
                                              issizlikli ? issizlikPrimi(normalPek) : Para()};
    QStringList farklar;
    for (int k = 0; k < KolSayisi; ++k) {
      bordroKol[size_t(k)] += kisi[size_t(k)];
      const Para fark = kisi[size_t(k)] - beklenen[size_t(k)];
      if (mutlak(fark) <= yuvarlamaSiniri(kolPaylari[k])) continue;
      kisiFarki[size_t(k)] = true;
      farklar << QStringLiteral("%1 %2%3 TL")
                     .arg(QString::fromUtf16(kolAdlari[k]), fark.isNegative() ? QStringLiteral("-") : QStringLiteral("+"),
                          tutarMetni(mutlak(fark)));
    }
    if (!farklar.isEmpty())
      h.farkliKisiler << QStringLiteral("%1 %2 %3 (%4)")
                             .arg(g.text(r, Sutun::No).trimmed(), g.text(r, Sutun::Adi).trimmed(),
                                  g.text(r, Sutun::Soyadi).trimmed(), farklar.join(QStringLiteral(", ")));
  }

  // SGK's side: the premiums of the month from the summed bases at the month's rates (rounded to
  // two decimals first, the short-term rate as it is). A premium of one branch on the normal base
  // is one figure at the branch's rate (the state's and the person's together), rounded once; the
  // retired base's support premium and the unemployment premium each share on its own.
  const std::array<Para, KolSayisi> sgkKol{pay(normal + emekli, kisaOrani), pay(normal, yaslilikOrani),
                                          pay(normal, saglikOrani), destekPrimi(emekli),
                                          issizlikPrimi(issizlikMatrahi)};
  struct Satir {
    Para matrah;
    double oran;
    int kol;
  };
  const std::array<Satir, 5> satirlar{{
      {normal + emekli, kisaOrani, KisaVadeli},
      {normal, yaslilikOrani, Yaslilik},
      {normal, saglikOrani, Saglik},
      {emekli, yuvarlaOran(o.emekliDevlet) + yuvarlaOran(o.emekliKisi), Destek},
      {issizlikMatrahi, yuvarlaOran(o.issizlikDevlet) + yuvarlaOran(o.issizlikKisi), Issizlik},
  }};
  h.bordro.satirSayisi = 11;
  h.sgk.satirSayisi = 7;
  etiketle(h.bordro);
  etiketle(h.sgk);
  Para t, p;
  const auto yaz = [&](int r, const Satir& s) {
    for (SonucIzgarasi* iz : {&h.sgk, &h.bordro}) {
      iz->hucre[size_t(r)][2] = tutarMetni(s.matrah);
      if (s.matrah > Para()) iz->hucre[size_t(r)][3] = oranMetni(s.oran);
    }
    h.sgk.hucre[size_t(r)][4] = tutarMetni(sgkKol[size_t(s.kol)]);
    h.bordro.hucre[size_t(r)][4] = tutarMetni(bordroKol[size_t(s.kol)]);
    // A row is red when one of its persons' premiums differs from SGK's computation by more
    // than rounding can make.
    h.bordro.kirmizi[size_t(r)] = kisiFarki[size_t(s.kol)];
    t += sgkKol[size_t(s.kol)];
    p += bordroKol[size_t(s.kol)];
  };
  const auto toplamSatiri = [&](int r) {
    h.sgk.hucre[size_t(r)][2] = h.bordro.hucre[size_t(r)][2] = tutarMetni(normal + emekli);
    h.sgk.hucre[size_t(r)][4] = tutarMetni(t);
    h.bordro.hucre[size_t(r)][4] = tutarMetni(p);
  };
  for (int r = 1; r <= 4; ++r) yaz(r, satirlar[size_t(r - 1)]);
  toplamSatiri(5);
  yaz(6, satirlar[4]);
  toplamSatiri(7);
  h.bordro.hucre[8][2] = QString::number(gun);
  h.bordro.hucre[9][2] = QString::number(g.maxRows());
  h.bordro.hucre[10][2] = QString::number(giren);
  h.bordro.hucre[11][2] = QString::number(cikan);

  h.sgkToplami = t;
  h.bordroToplami = p;
  // The totals agree when every person's premiums are SGK's on his bases but for rounding: what is
  // left between the two totals is then the kuruş of rounding each person's shares apart.
  h.tutuyor = h.farkliKisiler.isEmpty();
  h.aciklama = h.tutuyor ? kTutuyor : kTutmuyor;
  if (h.tutuyor && p != t)
    h.aciklama += QStringLiteral("\nAradaki %1 TL, kişilerin paylarının ayrı ayrı yuvarlanmasından doğan kuruş farkıdır.")
                      .arg(tutarMetni(mutlak(t - p)));
  if (!h.tutuyor) {
    // The verdict stands under the check's grids: the first ten persons, and how many more.
    constexpr qsizetype kEnCok = 10;
    QString kisiler = h.farkliKisiler.mid(0, kEnCok).join(QStringLiteral("; "));
    if (h.farkliKisiler.size() > kEnCok)
      kisiler += QStringLiteral(" ve %1 kişi daha").arg(h.farkliKisiler.size() - kEnCok);
    h.aciklama += QStringLiteral("\nPrimleri SGK hesabından farklı olan kişiler: %1.").arg(kisiler);
  }
  h.farklar = {sgkKol[KisaVadeli] - bordroKol[KisaVadeli], sgkKol[Yaslilik] - bordroKol[Yaslilik],
               sgkKol[Saglik] - bordroKol[Saglik], sgkKol[Issizlik] - bordroKol[Issizlik],
               sgkKol[Destek] - bordroKol[Destek]};
  return h;
}

PersonelHesaplari PERSONEL_HESAPLARI_GOSTER(const Donem& secili, const mvx::grid::Sheet& g, int satir,
                                            const KaynakSecimi& secim, const SgkFarklari& farklar,
                                            mvx::liste::ListeIlerleme& ilerleme) {
  PersonelHesaplari p;
  if (satir < 1 || satir > g.maxRows()) return p;
  p.satir = satir;
  p.kisiNo = qint32(hucreTutari(g, satir, Sutun::No).toLongBankers());
  p.kurumNo = int(hucreTutari(g, satir, Sutun::KurumNo).toLongBankers());
  p.adSoyad = g.text(satir, Sutun::Adi) + u' ' + g.text(satir, Sutun::Soyadi);
  p.emekli = !hucreTutari(g, satir, Sutun::PekEmekli).isZero();
  p.kaynak = {false, secim.maas, secim.ekDers, secim.kistel};

  const QStringList hatalar = kurumlardaCalistir(secili,
      g, {p.kurumNo},
      [&](const Donem& donem) {
        for (int r = 1; r <= 3; ++r) {
          if (!p.kaynak[size_t(r)]) continue;
          const SonucTablosu& t = sonucTablosu(kPanelKaynaklari[size_t(r - 1)]);
          const QString tablo = QString::fromLatin1(t.tablo);
          mvx::db::Cursor c = donem.BordroDb.query(
              QStringLiteral("SELECT * FROM %1 WHERE Per_Ay = ? AND Per_Sira_No = ?").arg(tablo),
              {donem.Ay, p.kisiNo});
          if (!c.next()) continue;
          PanelSatiri& s = p.kayitli[size_t(r)];
          for (int k = 2; k <= kPanelSutunu; ++k) {
            if (!t.sutun[size_t(k)]) continue;
            const int i = c.columnIndex(QString::fromLatin1(t.sutun[size_t(k)]));
            if (i >= 0) s[size_t(k)] = MGenel::NullToCurrency(c, i);
          }
          toplamlariHesapla(s);
        }
      },
      ilerleme);
  if (!hatalar.isEmpty()) throw IsHatasi(hatalar.join(u'\n'), QStringLiteral("PERSONEL_HESAPLARI_GOSTER"));

  for (int k = 2; k <= kPanelSutunu; ++k)
    p.kayitli[4][size_t(k)] = p.kayitli[1][size_t(k)] + p.kayitli[2][size_t(k)] + p.kayitli[3][size_t(k)];
  p.kayitli[5][2] = farklar.kisaVadeli;
  p.kayitli[5][3] = p.emekli ? farklar.destek : farklar.yaslilik;
  p.kayitli[5][6] = farklar.saglik;
  p.kayitli[5][10] = farklar.issizlik;
  for (int r = 1; r <= 4; ++r) p.yeni[size_t(r)] = p.kayitli[size_t(r)];

  // Each difference onto the first ticked run whose share is not zero and not less than it.
  static const char16_t* const adlar[] = {u"", u"", u"Kısa Vadeli Sigorta Kolları Primi",
                                          u"Malüllük, Yaşlılık Primi (Kurum)", u"", u"", u"Sağlık Sigorta Primi (Kurum)",
                                          u"", u"", u"", u"İşsizlik Sigorta Primi (Kurum)"};
  for (int k : {2, 3, 6, 10}) {
    const Para fark = p.kayitli[5][size_t(k)];
    if (fark.isZero()) continue;
    bool uygulandi = false;
    for (int r = 1; r <= 3 && !uygulandi; ++r) {
      Para& hucre = p.yeni[size_t(r)][size_t(k)];
      if (p.kaynak[size_t(r)] && !hucre.isZero() && hucre >= fark) {
        hucre += fark;
        uygulandi = true;
      }
    }
    if (!uygulandi)
      p.uygulanamayan << QStringLiteral("%1: %2").arg(QString::fromUtf16(adlar[k]), tutarMetni(fark));
  }
  YeniToplamlariHesapla(p);
  return p;
}

void YeniToplamlariHesapla(PersonelHesaplari& p) {
  for (int r = 1; r <= 3; ++r) toplamlariHesapla(p.yeni[size_t(r)]);
  for (int k = 2; k <= kPanelSutunu; ++k)
    p.yeni[4][size_t(k)] = p.yeni[1][size_t(k)] + p.yeni[2][size_t(k)] + p.yeni[3][size_t(k)];
}

void DegisiklikleriYansit(PersonelHesaplari& p) {
  for (int r = 1; r <= 3; ++r) {
    const PanelSatiri& eski = p.kayitli[size_t(r)];
    PanelSatiri& yeni = p.yeni[size_t(r)];
    const auto d = [&](int k) { return yeni[size_t(k)] - eski[size_t(k)]; };
    const Para isveren = d(2) + d(3) + d(6) + d(10);
    yeni[14] = eski[14] + isveren;
    yeni[15] = eski[15] + isveren + d(4) + d(7) + d(11);
    yeni[16] = yeni[14] - yeni[15];
  }
  YeniToplamlariHesapla(p);
}

namespace {
// The person of grid row `r` as listed: number, identity number and names, of month `ay`.
Cakisma::Kisi listelenen(const mvx::grid::Sheet& g, int r, int ay) {
  return Cakisma::KisiYap(qint32(hucreTutari(g, r, Sutun::No).toLongBankers()), ay, g.text(r, Sutun::TcKimlikNo),
                          g.text(r, Sutun::Adi), g.text(r, Sutun::Soyadi));
}
}  // namespace

int KisiSatiri(const mvx::grid::Sheet& g, int kurumNo, qint32 kisiNo) {
  for (int r = 1; r <= g.maxRows(); ++r)
    if (hucreTutari(g, r, Sutun::No).toLongBankers() == kisiNo &&
        hucreTutari(g, r, Sutun::KurumNo).toLongBankers() == kurumNo)
      return r;
  return 0;
}

KayitSonucu Personel_Kaydet(const Donem& secili, KayitTuru tur, bool yazmaHakki, mvx::grid::Sheet& g,
                            const KaynakSecimi& secim, PersonelHesaplari* panel,
                            mvx::liste::ListeIlerleme& ilerleme) {
  KayitSonucu sonuc;
  if (!yazmaHakki) {
    sonuc.hakYok = true;
    return sonuc;
  }
  QList<std::pair<Kaynak, int>> kaynaklar;  // run and month index
  if (secim.maas) kaynaklar.append({Kaynak::Maas, secili.Ay});
  if (secim.ekDers) kaynaklar.append({Kaynak::EkDers, secili.Ay});
  if (secim.kistel) kaynaklar.append({Kaynak::Kistel, secili.Ay});

  if (tur == KayitTuru::Hesap) {
    if (!panel || panel->satir < 1) return sonuc;
    DegisiklikleriYansit(*panel);
    // The panel's person is the person of its grid row as listed: his shares are written only while
    // he still holds the number (else nothing is written and he is named).
    const QList<Cakisma::Kisi> panelKisisi{listelenen(g, panel->satir, secili.Ay)};
    sonuc.hatalar = kurumlardaCalistir(secili,
        g, {panel->kurumNo},
        [&](const Donem& donem) {
          Numaralama::KisiBirimi is(donem.BordroDb, Numaralama::Kimlikle(panelKisisi),
                                    QStringLiteral("frmSGKAylikPrimXmlHazirlama:CMD_PERSONEL_HESAPLARI_KAYDET"));
          for (const auto& [kaynak, ay] : kaynaklar) {
            const SonucTablosu& t = sonucTablosu(kaynak);
            const int r = kaynak == Kaynak::Maas ? 1 : kaynak == Kaynak::EkDers ? 2 : 3;
            QStringList atamalar;
            mvx::db::Params p;
            for (int k = 2; k <= kPanelSutunu; ++k) {
              if (!t.sutun[size_t(k)]) continue;
              atamalar << QStringLiteral("%1 = ?").arg(QString::fromLatin1(t.sutun[size_t(k)]));
              p.add(QVariant::fromValue(panel->yeni[size_t(r)][size_t(k)]));
            }
            p.add(ay).add(panel->kisiNo);
            sonuc.yazilan += int(donem.BordroDb.execute(QStringLiteral("UPDATE %1 SET %2 WHERE Per_Ay = ? AND Per_Sira_No = ?")
                                                            .arg(QString::fromLatin1(t.tablo), atamalar.join(u", ")),
                                                        p));
          }
          is.commit();
        },
        ilerleme);
    const int satir = KisiSatiri(g, panel->kurumNo, panel->kisiNo);
    if (sonuc.hatalar.isEmpty() && satir > 0) {
      const PanelSatiri& toplam = panel->yeni[4];
      g.setText(satir, Sutun::KisaVadeli, tutarMetni(toplam[2]));
      g.setText(satir, Sutun::Yaslilik, tutarMetni(toplam[5]));
      g.setText(satir, Sutun::Saglik, tutarMetni(toplam[8]));
      g.setText(satir, Sutun::Issizlik, tutarMetni(toplam[12]));
      panel->satir = satir;
    }
    return sonuc;
  }

  // "Bilgi": the reasons of every row into its own institution's rows.
  if (secim.fark)
    for (int f : secim.farkNolari) kaynaklar.append({Kaynak::Fark, f + 12});
  QList<int> kurumNolari;
  for (int r = 1; r <= g.maxRows(); ++r) {
    const int no = int(hucreTutari(g, r, Sutun::KurumNo).toLongBankers());
    if (!kurumNolari.contains(no)) kurumNolari.append(no);
  }
  sonuc.hatalar = kurumlardaCalistir(secili,
      g, kurumNolari,
      [&](const Donem& donem) {
        // Each row's person as listed (identity number, names): a row whose person no longer holds
        // its number is passed over and named, never written on the number's holder now.
        QList<Cakisma::Kisi> kisiler;
        QList<qint32> numaralar;
        for (int r = 1; r <= g.maxRows(); ++r) {
          if (int(hucreTutari(g, r, Sutun::KurumNo).toLongBankers()) != donem.KurumNo) continue;
          kisiler << listelenen(g, r, secili.Ay);
          numaralar << kisiler.last().siraNo;
        }
        Numaralama::KisiBirimi is(donem.BordroDb, Numaralama::Kimlikle(kisiler), numaralar,
                                  QStringLiteral("frmSGKAylikPrimXmlHazirlama:Personel_Kaydet"));
        for (const QString& m : is.secilenler().gecilenMetinleri()) sonuc.gecilenler << m;
        for (int r = 1; r <= g.maxRows(); ++r) {
          if (int(hucreTutari(g, r, Sutun::KurumNo).toLongBankers()) != donem.KurumNo) continue;
          const qint32 kisi = qint32(hucreTutari(g, r, Sutun::No).toLongBankers());
          if (!is.yazilacak(kisi)) continue;
          const QString eksik = g.text(r, Sutun::EksikGunNedeni).left(2);
          const QString cikis = g.text(r, Sutun::IstenCikisNedeni).left(2);
          const QString istirahat = g.text(r, Sutun::Istirahat).left(1);
          for (const auto& [kaynak, ay] : kaynaklar) {
            const bool ekDers = kaynak == Kaynak::EkDers;
            const QString sql =
                ekDers ? QStringLiteral("UPDATE Ekders_Hesaplari SET SGK_EksikGunNedeni = ?, SGK_IstenCikisNedeni = ?, "
                                        "SGK_IstirahatSuresindeCalismadi = ? WHERE Per_Ay = ? AND Per_Sira_No = ?")
                       : QStringLiteral("UPDATE %1 SET Per_EksikGunNedeni = ?, Per_IstenCikisNedeni = ?, "
                                        "Per_IstirahatSuresindeCalismadi = ? WHERE Per_Ay = ? AND Per_Sira_No = ?")
                             .arg(QString::fromLatin1(sonucTablosu(kaynak).tablo));
            sonuc.yazilan += int(donem.BordroDb.execute(sql, {eksik, cikis, istirahat, ay, kisi}));
          }
        }
        is.commit();
      },
      ilerleme);
  return sonuc;
}

QList<KurumSicili> KurumSicilleri(const Donem& donem) {
  QList<KurumSicili> l;
  QList<std::pair<int, QString>> okullar;
  for (mvx::db::Cursor c = donem.SabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo"));
       c.next();)
    okullar.append({int(MGenel::NullToCurrency(c, 0).toLongBankers()), MGenel::NullToTrimmedString(c, 1)});
  for (const auto& [no, ad] : okullar) {
    const std::optional<QString> yol = genelmodule::BordroDbBul(donem.ProgramYolu, no, donem.yil());
    if (!yol) continue;
    QString sicil;
    try {
      const mvx::db::ScopedDatabase b(QStringLiteral("sgk_kurum_%1").arg(no), *yol);
      sicil = MGenel::NullToTrimmedString(
          b.db().lookup(QStringLiteral("SELECT Sb_SSK_Isyeri_Sicil_No FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay}));
    } catch (const std::exception&) {
      // An institution whose database cannot be read is listed without its number.
    }
    l.append({no, ad, sicil});
  }
  return l;
}

}  // namespace Bildirge
