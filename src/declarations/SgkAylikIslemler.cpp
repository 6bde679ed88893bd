#include "declarations/SgkAylikIslemler.h"

#include "common/Hata.h"
#include "common/ListeIlerleme.h"
#include "common/Okuyucular.h"
#include "declarations/SgkListeleri.h"
#include "declarations/SgkTanimlari.h"

namespace Bildirge {

namespace {

const QString kYetkiYok = QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");

// The kind's person grid, listed; a refusal of the choices or a skipped institution throws.
SgkListesi listele(const Donem& donem, const SgkSecimi& secim, mvx::grid::Sheet& izgara,
                   mvx::liste::ListeIlerleme& ilerleme) {
  SgkIzgarasiniHazirla(izgara);
  SgkListesi l = PERSONEL_GOSTER(donem, secim, izgara, ilerleme);
  if (l.red) throw IsHatasi(*l.red, QStringLiteral("PERSONEL_GOSTER"));
  if (!l.atlananlar.isEmpty())
    throw IsHatasi(QStringLiteral("Şu kurumlar listelenemedi:\n\n") + l.atlananlar.join(u'\n'),
                   QStringLiteral("PERSONEL_GOSTER"));
  return l;
}

void kaydet(const Donem& donem, KayitTuru tur, bool yazmaHakki, mvx::grid::Sheet& izgara, const SgkSecimi& secim,
            PersonelHesaplari* panel, mvx::liste::ListeIlerleme& ilerleme) {
  const KayitSonucu s = Personel_Kaydet(donem, tur, yazmaHakki, izgara, secim.kaynaklar, panel, ilerleme);
  if (s.hakYok) throw IsHatasi(kYetkiYok, QStringLiteral("Personel_Kaydet"));
  if (!s.hatalar.isEmpty())
    throw IsHatasi(QStringLiteral("Şu kurumların kayıtları yazılamadı, değişiklikleri geri alındı:\n\n") +
                       s.hatalar.join(u'\n'),
                   QStringLiteral("Personel_Kaydet"));
}

}  // namespace

AylikBildirge AcilistakiBildirge(const Donem& donem, const QString& programYolu, bool sadeMenu) {
  AylikBildirge b;
  SgkSecimi& s = b.secim;
  s.ay = donem.Ay;
  s.kip = Kip::EBildirge;
  s.kaynaklar.maas = !sadeMenu;
  s.kaynaklar.ekDers = sadeMenu;
  s.ekranGosterme = true;
  const QString sicil = MGenel::NullToTrimmedString(
      donem.BordroDb.lookup(QStringLiteral("SELECT Sb_SSK_Isyeri_Sicil_No FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay}));
  s.kurumlar.append({donem.KurumNo, donem.KurumAdi, sicil});

  // The kind grid: each kind's law number and the document kind its list offers.
  QList<int> belgeKodlari;
  if (const auto g = SgkTanimlari::GrupBul(QStringLiteral("SGK_BelgeTurleri")))
    for (const SgkTanimlari::Satir& r : SgkTanimlari::Oku(donem.SabitDb, *g)) belgeKodlari << r.kodu.toInt();
  for (const BildirgeTuru& t : BildirgeTurleri()) {
    Bildirge::TurSecimi tur{t.kodu, t.tanimi, {}, {}};
    if (const auto k = PersonelTurleri::Oku(donem.SabitDb, t.kodu)) {
      tur.kanunNo = k->kanunNo.trimmed();
      if (belgeKodlari.contains(k->belgeTuru)) tur.belgeTuru = QStringLiteral("%1").arg(k->belgeTuru, 2, 10, QLatin1Char('0'));
    }
    b.turSatirlari.append(tur);
  }

  // The reasons the screen selects (entry 5 of each list), then its settings file.
  s.istenCikisNedeni = IstenCikisNedenleri().value(4);
  SgkAyarDosyasi::Ayarlar mevcut;
  mevcut.eksikGunNedeni = 5;
  b.ayarlar = SgkAyarDosyasi::Oku(SgkAyarDosyasi::DosyaYolu(programYolu, donem.KurumNo), programYolu, mevcut);
  SgkAyarDosyasi::IsverenBilgileriniDoldur(donem, b.ayarlar);
  s.oncekiAy = b.ayarlar.oncekiAy;
  s.primiOlmayanlar = b.ayarlar.primiOlmayanlar;
  s.eksikGunNedeni = b.ayarlar.eksikGunNedeni > 0 ? EksikGunNedenleri().value(b.ayarlar.eksikGunNedeni - 1) : QString();
  b.oranlar = SgkBilgileriniOku(donem);
  return b;
}

SgkSecimi TurIsaretli(const AylikBildirge& b, int turSatiri) {
  SgkSecimi s = b.secim;
  s.turler.clear();
  if (turSatiri >= 1 && turSatiri <= b.turSatirlari.size()) s.turler.append(b.turSatirlari.at(turSatiri - 1));
  return s;
}

TurDuzeltmesi SgkFarkiniDuzelt(const Donem& donem, const AylikBildirge& b, int turSatiri, bool yazmaHakki,
                               mvx::liste::ListeIlerleme& ilerleme) {
  const SgkSecimi secim = TurIsaretli(b, turSatiri);
  TurDuzeltmesi d;
  d.tur = secim.turler.isEmpty() ? QString() : secim.turler.first().tanimi;
  mvx::grid::Sheet izgara;
  listele(donem, secim, izgara, ilerleme);
  d.kisiSayisi = izgara.maxRows();
  if (d.kisiSayisi == 0) return d;
  const HesapKontrolu once = HESAP_KONTROL(izgara, b.oranlar, secim.kaynaklar.odemeSayisi());
  d.bordroOnce = d.bordroSonra = once.bordroToplami;
  d.sgkOnce = d.sgkSonra = once.sgkToplami;
  if (once.bordroToplami == once.sgkToplami) return d;
  if (!yazmaHakki) throw IsHatasi(kYetkiYok, QStringLiteral("Personel_Kaydet"));
  // The screen without a window works on the first person of the list.
  PersonelHesaplari panel = PERSONEL_HESAPLARI_GOSTER(donem, izgara, 1, secim.kaynaklar, once.farklar, ilerleme);
  d.uygulanamayan = panel.uygulanamayan;
  kaydet(donem, KayitTuru::Hesap, yazmaHakki, izgara, secim, &panel, ilerleme);
  d.yazildi = true;
  mvx::grid::Sheet sonra;
  listele(donem, secim, sonra, ilerleme);
  const HesapKontrolu k = HESAP_KONTROL(sonra, b.oranlar, secim.kaynaklar.odemeSayisi());
  d.bordroSonra = k.bordroToplami;
  d.sgkSonra = k.sgkToplami;
  return d;
}

QString EskiXmlYaz(const Donem& donem, const AylikBildirge& b, int turSatiri, bool oncekiAy, bool yazmaHakki,
                   mvx::liste::ListeIlerleme& ilerleme) {
  SgkSecimi secim = TurIsaretli(b, turSatiri);
  secim.oncekiAy = oncekiAy;
  mvx::grid::Sheet izgara;
  const SgkListesi liste = listele(donem, secim, izgara, ilerleme);
  SgkXmlBilgileri x;
  x.ay = secim.ay;
  x.yil = donem.yil();
  x.oncekiAy = oncekiAy;
  x.bildirgeTipi = 0;
  x.tahakkukNedeni = b.ayarlar.tahakkukNedeni;
  x.dosyaDizini = b.ayarlar.dosyaDizini;
  x.dosyaAdi = b.ayarlar.dosyaAdi;
  x.isveren = b.ayarlar.isveren;
  x.ekranGosterme = true;
  x.normalTurIsaretli = turSatiri == 1;
  x.isyeriSicilNo = liste.isyeriSicilNo.isEmpty() ? b.oranlar.isyeriSicilNo.trimmed() : liste.isyeriSicilNo;
  x.belgeTuru = liste.belgeTuru;
  x.kanunNo = liste.kanunNo;
  x.kurumAdi = secim.kurumlar.isEmpty() ? QString() : secim.kurumlar.first().ad;
  if (const auto red = SgkXmlDenetle(x)) throw IsHatasi(red->mesaj, QStringLiteral("XMLDosyaHazirla"));
  // The reasons of the grid go into the result rows first, as the screen's button does.
  kaydet(donem, KayitTuru::Bilgi, yazmaHakki, izgara, secim, nullptr, ilerleme);
  return SgkXmlYaz(izgara, x, false);
}

}  // namespace Bildirge
