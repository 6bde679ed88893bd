/*
 * Turns a person's row of the notice grid into the named values for the web application's entry
 * and exit pages, and takes the latest record out of a query answer's text. The address functions
 * form a chain: the stored address is read, checked and cut to its root, and the page addresses
 * are built on that root. The field functions only read the grid and return ordered lists, so the
 * order in a list is the order of filling. The only thing written here is the user's address
 * setting.
 */
#include "declarations/SgkWebGirisi.h"

#include <QDir>
#include <QSettings>

#include "common/Hata.h"
#include "declarations/IseGirisCikis.h"
#include "declarations/SgkListeleri.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"

namespace Bildirge::SgkWeb {

namespace {

QString hucre(const mvx::grid::Sheet& s, int r, int c) { return s.text(r, c).trimmed(); }
QString sayiMetni(const QString& metin) { return QString::number(BastakiSayi(metin)); }

// "dd.MM.yyyy" taken apart as typed into the pages' three date boxes.
struct TarihParcalari {
  QString gun, ay, yil;
};
// Cuts by position and checks nothing: "05.03.2024" gives "05", "03" and "2024", while an empty
// cell gives three empty parts. Day and month must therefore be typed with two digits.
TarihParcalari parcala(const QString& tarih) { return {tarih.mid(0, 2), tarih.mid(3, 2), tarih.mid(6, 4)}; }

// Anything but a real date in exactly this form gives an invalid QDate; SorguCevabiOku relies on
// that to notice a shifted line.
QDate tarihOku(const QString& metin) { return QDate::fromString(metin, QStringLiteral("dd.MM.yyyy")); }

}  // namespace

namespace {
const QString kSunucuAnahtari = QStringLiteral("SgkWeb/Sunucu");
}  // namespace

QString SunucuAdresiOku() { return SunucuAdresiOku(QSettings(QStringLiteral("Mavrolix"), QStringLiteral("Mavrolix"))); }

QString SunucuAdresiOku(const QSettings& ayarlar) {
  const QString adres = ayarlar.value(kSunucuAnahtari).toString().trimmed();
  return adres.isEmpty() ? QString::fromLatin1(kVarsayilanSunucu) : adres;
}

void SunucuAdresiYaz(QSettings& ayarlar, const QString& adres) {
  const QString a = adres.trimmed();
  // SGK's own address is stored as no setting at all, so SunucuAdresiOku falls back to the
  // constant and follows it if it changes.
  if (a.isEmpty() || a == QString::fromLatin1(kVarsayilanSunucu))
    ayarlar.remove(kSunucuAnahtari);
  else
    ayarlar.setValue(kSunucuAnahtari, a);
  ayarlar.sync();
}

std::optional<QUrl> SunucuAdresiDogrula(const QString& adres, QString* hata, const QStringList& digerSemalar) {
  const QUrl url(adres.trimmed(), QUrl::StrictMode);
  const QString sema = url.scheme().toLower();
  QString neden;
  // Tested before the general check, so "http:" gets its own message and stays refused even if
  // digerSemalar lists it.
  if (sema == u"http")
    neden = QStringLiteral("SGK internet sayfalarının adresi \"https:\" ile başlamalıdır; \"http:\" adresinde "
                           "kullanıcı adı ve şifre açık olarak gönderilir.");
  else if (!url.isValid() || url.host().isEmpty() || (sema != u"https" && !digerSemalar.contains(sema)))
    neden = QStringLiteral("SGK internet sayfalarının adresi geçerli değil: \"%1\".").arg(adres.trimmed());
  if (!neden.isEmpty()) {
    // hata may be null, and it is left untouched on success, so the returned optional is what
    // tells the outcome.
    if (hata) *hata = neden;
    return std::nullopt;
  }
  QUrl kok = url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
  return kok;
}

Sayfalar SayfaAdresleri(const QUrl& sunucu) {
  const auto sayfa = [&](const QString& yolVeSorgu) {
    // Joined as text and parsed again because some of the paths carry a query; setting the text as
    // a path would encode its "?".
    return QUrl(sunucu.toString(QUrl::StripTrailingSlash) + yolVeSorgu);
  };
  // The values are assigned by position, so they must keep the order of the fields of Sayfalar.
  return {sayfa(QStringLiteral("/SigortaliTescil/amp/loginldap")),
          sayfa(QStringLiteral("/SigortaliTescil/jsp/sigortaliTescil.jsp")),
          sayfa(QStringLiteral("/SigortaliTescil/jsp/istenAyrilis.jsp")),
          sayfa(QStringLiteral("/SigortaliTescil/amp/sigortaliTescilAction?jobid=sorgulama")),
          sayfa(QStringLiteral("/SigortaliTescil/amp/sigortaliTescilAction?jobid=ayrilissorgula"))};
}

QString MeslekSecenegi(const QStringList& secenekler, const QString& meslekKodu) {
  const QString kod = meslekKodu.trimmed();
  QString secilen;
  // right(7) yields seven characters here, so only a seven-character code such as "2321.56" can
  // match. The loop runs on after a match, which is why the last one wins.
  for (const QString& s : secenekler)
    if (s.size() > 6 && s.right(7) == kod) secilen = s;
  return secilen;
}

QString UyrukKodu(const mvx::grid::Sheet& satirlar, int r) { return hucre(satirlar, r, GcSutun::Uyruk).left(2); }

QList<AlanDegeri> GirisAlanlari(const mvx::grid::Sheet& s, int r, bool tekrar, const QString& meslekSecenegi,
                                const QString& isKolu) {
  const TarihParcalari t = parcala(hucre(s, r, GcSutun::Giris));
  // The layouts differ in the prefix of the date boxes: the day box is tx_TekIsGirTarGG for a
  // repeated registration and tx_IsGirTarGG for a first one.
  const QString on = tekrar ? QStringLiteral("tx_TekIsGirTar") : QStringLiteral("tx_IsGirTar");
  QList<AlanDegeri> a{{on + QStringLiteral("GG"), t.gun, kMetin},
                      {on + QStringLiteral("AA"), t.ay, kMetin},
                      {on + QStringLiteral("YY"), t.yil, kMetin},
                      {QStringLiteral("sigtur"), hucre(s, r, GcSutun::SigortaKolu), kListe},
                      {QStringLiteral("cbMeslek"), meslekSecenegi, kListe},
                      {QStringLiteral("csgbiskolukod"), isKolu.trimmed(), kListe}};
  const AlanDegeri eskiHukumlu{QStringLiteral("cmb_eskiHukumlu"), hucre(s, r, GcSutun::EskiHukumlu).left(1), kListe};
  const AlanDegeri ozurlu{QStringLiteral("cmb_Ozurkod"), hucre(s, r, GcSutun::Ozurlu).left(1), kListe};
  // The repeated layout has one more list and takes ozurlu before eskiHukumlu; the first layout
  // takes them the other way round.
  if (tekrar)
    a << AlanDegeri{QStringLiteral("cmb_terormagduru"), QStringLiteral("H"), kListe} << ozurlu << eskiHukumlu;
  else
    a << eskiHukumlu << ozurlu;
  a << AlanDegeri{QStringLiteral("cmb_ogrenimDurum"), QStringLiteral("5"), kListe}
    << AlanDegeri{QStringLiteral("30gundenaz"), QStringLiteral("H"), kListe}
    << AlanDegeri{QStringLiteral("cbgorev"), hucre(s, r, GcSutun::GorevKodu), kListe};
  return a;
}

QList<AlanDegeri> CikisSorguAlanlari(const mvx::grid::Sheet& s, int r) {
  const TarihParcalari t = parcala(hucre(s, r, GcSutun::Cikis));
  return {{QStringLiteral("tckno"), hucre(s, r, GcSutun::TcKimlikNo), kMetin},
          {QStringLiteral("tx_TekIsCikTarGG"), t.gun, kMetin},
          {QStringLiteral("tx_TekIsCikTarAA"), t.ay, kMetin},
          {QStringLiteral("tx_TekIsCikTarYY"), t.yil, kMetin}};
}

QList<AlanDegeri> CikisAlanlari(const mvx::grid::Sheet& s, int r, int ay, int yil, const QString& meslekSecenegi,
                                const QString& isKolu) {
  const QString giris = hucre(s, r, GcSutun::Giris);
  const TarihParcalari t = parcala(giris);
  // Compared as numbers, so that a month typed "03" equals 3.
  const int girisAyi = BastakiSayi(t.ay), girisYili = BastakiSayi(t.yil);
  QList<AlanDegeri> a;
  const auto metin = [&](const char* ad, const QString& deger) { a.append({QString::fromLatin1(ad), deger, kMetin}); };
  // The month before the notice's month; January has none in the same year.
  metin("belgetur1", hucre(s, r, GcSutun::BelgeTuru));
  metin("gun1", hucre(s, r, GcSutun::OncekiPrimGun));
  metin("heu1", hucre(s, r, GcSutun::OncekiPek));
  // For a notice of 3/2024 an entry on 15.02.2024 fills "15" and "02" here, one on 15.03.2024
  // fills the second period's boxes below, and an older one fills neither.
  if (girisAyi == ay - 1 && girisYili == yil) {
    metin("isegirisgun1", t.gun);
    metin("isegirisay1", t.ay);
    metin("istencikgun1", QString());
    metin("istencikay1", QString());
  }
  // Count and reason go together; without missing days neither field is in the list.
  if (const int eksik = BastakiSayi(hucre(s, r, GcSutun::OncekiEksikGun)); eksik > 0) {
    metin("eksikgunsayisi", QString::number(eksik));
    metin("eksikgunnedeni", sayiMetni(hucre(s, r, GcSutun::OncekiEksikGunNedeni)));
  }
  // The notice's month.
  metin("belgetur2", hucre(s, r, GcSutun::BelgeTuru));
  metin("gun2", hucre(s, r, GcSutun::PrimGun));
  metin("heu2", hucre(s, r, GcSutun::Pek));
  if (girisAyi == ay && girisYili == yil) {
    metin("isegirisgun2", t.gun);
    metin("isegirisay2", t.ay);
  }
  if (const int eksik = BastakiSayi(hucre(s, r, GcSutun::EksikGun)); eksik > 0) {
    metin("eksikgunsayisi2", QString::number(eksik));
    metin("eksikgunnedeni2", sayiMetni(hucre(s, r, GcSutun::EksikGunNedeni)));
  }
  metin("txtnedenKodu", sayiMetni(hucre(s, r, GcSutun::IstenCikisNedeni)));
  a.append({QStringLiteral("cbMeslek"), meslekSecenegi, kListe});
  a.append({QStringLiteral("csgbiskolukod"), isKolu.trimmed(), kListe});
  return a;
}

SorguSonucu SorguCevabiOku(const QString& govdeMetni, int satirSiniri) {
  // Without this a "\r" would stay at the end of each line and end up in evrakSayisi, which takes
  // the rest of its line.
  QStringList satirlar = QString(govdeMetni).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
  // Cut before blank lines are dropped, so blank lines count towards the limit.
  if (satirlar.size() > satirSiniri) satirlar = satirlar.mid(0, satirSiniri);
  QStringList kayitlar;
  for (const QString& s : satirlar)
    if (!s.trimmed().isEmpty() && s.at(0) >= u'1' && s.at(0) <= u'3') kayitlar.append(s);
  SorguSonucu sonuc;
  if (kayitlar.isEmpty()) return sonuc;
  sonuc.bulundu = true;
  // q: where the first record's "." stands; the date begins two characters before it.
  int q = int(kayitlar.first().indexOf(u'.'));
  // Also catches a first record without a "." (q is -1): bulundu stays true while the three texts
  // stay empty.
  if (q < 2) return sonuc;
  QString alinan = kayitlar.first();
  int alinanQ = q;
  if (kayitlar.size() > 1) {
    QDate enGec;
    for (const QString& s : kayitlar) {
      // Until one date has been read, each line replaces the taken one, so if no date can be read
      // the last record is taken.
      if (!enGec.isValid()) {
        const QDate d = tarihOku(s.mid(q - 2, 10));
        if (d.isValid()) enGec = d;
        alinan = s;
        alinanQ = q;
        continue;
      }
      QDate d = tarihOku(s.mid(q - 2, 10));
      if (!d.isValid()) {
        // With q at 14 the date is read from position 12, and after the shift from 13. The shifted
        // offset stays in force for the lines that follow.
        ++q;
        d = tarihOku(s.mid(q - 2, 10));
      }
      if (d.isValid() && d > enGec) {
        enGec = d;
        alinan = s;
        alinanQ = q;
      }
    }
  }
  // Read with the offset that found the taken line's date.
  sonuc.tarih = alinan.mid(alinanQ - 2, 10);
  // The three parts lie back to back: with alinanQ at 14 the date starts at 12, the document date
  // at 22 and the number at 32.
  sonuc.evrakTarihi = alinan.mid(alinanQ + 8, 10);
  sonuc.evrakSayisi = alinan.mid(alinanQ + 18);
  return sonuc;
}

}  // namespace Bildirge::SgkWeb
