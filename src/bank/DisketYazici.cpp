#include "bank/DisketYazici.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <vector>

#include "common/Hata.h"
#include "common/Iban.h"
#include "common/Okuyucular.h"
#include "platform/grid/Sheet.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/Turkish.h"

namespace Banka {

namespace {

const QString kRutin = QStringLiteral("frmBankaListesi:DisketHazirla");
const QString kKopyaRutini = QStringLiteral("frmBankaListesi:DisketKopyala");

// Which record a line is, for the messages.
enum class KayitTuru { Kurum1, Kurum2, Kisi, Sonuc };

QString kayitAdi(KayitTuru t) {
  switch (t) {
    case KayitTuru::Kurum1: return QStringLiteral("Kurum kaydı");
    case KayitTuru::Kurum2: return QStringLiteral("İkinci kurum kaydı");
    case KayitTuru::Kisi: return QStringLiteral("Personel kaydı");
    case KayitTuru::Sonuc: return QStringLiteral("Sonuç kaydı");
  }
  return {};
}

struct Satir {
  QString metin;
  KayitTuru tur;
  int kisi;  // the person of a person record, else -1
};

// An item of the person format, read once for the whole file.
struct KisiOgesi {
  Oge oge;
  int kisiAlanNo;  // P items: the person field (0: none)
};

// Renders the records of one run. The person fields read the current person (in an institution or
// result record: the last one); the institution fields the chosen value set. The person records
// are rendered first, then the institution records and the result record, which count the lines
// made before them.
class Isleyici {
 public:
  explicit Isleyici(const DisketIstegi& is)
      : is_(is), desen_(*is.desen), ziraat_(ZiraatMi(is.banka)), ay_(QString::number(is.ay)) {
    for (const DisketKisisi& k : is.kisiler) toplam_ += YazilanTutar(k.odenecek, desen_.kurusIsareti);
    for (const Oge& o : OgeleriAyir(desen_.personelFormati, PersonelOgeBoyu(is_.banka.bankaKodu)))
      kisiOgeleri_.push_back({o, o.tur == u'P' ? o.kisiAlanNo() : 0});
  }

  // The record of person `i` in `kayit` (emptied first; its room is kept from one person to the next).
  void kisiKaydi(int i, QString& kayit) {
    kisi_ = i;
    tur_ = KayitTuru::Kisi;
    kayit.resize(0);
    for (const KisiOgesi& o : kisiOgeleri_) {
      if (o.oge.tur == u'P')
        kisiAlaniEkle(kayit, o);
      else
        kayit += alan(o.oge);
    }
  }

  // The institution records and the result record, in file order, after every person record.
  QList<Satir> digerKayitlari(QList<Satir>& kurum) {
    kisi_ = int(is_.kisiler.size()) - 1;  // the last person
    satirSayisi_ = int(is_.kisiler.size());
    QList<Satir> sonuc;
    const bool ikinci = !desen_.kurumFormati2.trimmed().isEmpty();
    if (desen_.kurumKaydi) {
      kurumSeti_ = 1;
      kurum.append({kayit(desen_.kurumFormati, kOgeBoyu, KayitTuru::Kurum1), KayitTuru::Kurum1, -1});
      ++satirSayisi_;
      if (ikinci) {
        kurumSeti_ = 2;
        kurum.append({kayit(desen_.kurumFormati2, kOgeBoyu, KayitTuru::Kurum2), KayitTuru::Kurum2, -1});
        ++satirSayisi_;
      }
    }
    if (desen_.sonucKaydi) {
      ++satirSayisi_;
      sonuc.append({kayit(desen_.sonucFormati, kOgeBoyu, KayitTuru::Sonuc), KayitTuru::Sonuc, -1});
    }
    return sonuc;
  }

  Para toplam() const { return toplam_; }

 private:
  QString kayit(const QString& format, int ogeBoyu, KayitTuru tur) {
    tur_ = tur;
    QString s;
    for (const Oge& o : OgeleriAyir(format, ogeBoyu)) s += alan(o);
    return s;
  }

  const DisketKisisi* kisi() const {
    return kisi_ >= 0 && kisi_ < is_.kisiler.size() ? &is_.kisiler.at(kisi_) : nullptr;
  }

  // A value that is never cut: too wide, the run stops naming the person or the record and the
  // field (field `no` of the catalogue of `katalog`).
  void sigmaliEkle(QString& kayit, const Oge& o, const QString& deger, QChar katalog, int no, bool kisiyeAit) {
    if (o.genislik > 0 && deger.size() > o.genislik) {
      const DisketKisisi* k = kisi();
      const QString yer = kisiyeAit && k ? k->adiSoyadi : kayitAdi(tur_);
      throw IsHatasi(QStringLiteral("%1: %2 bilgisi (%3) banka dosyasındaki %4 karakterlik alana sığmıyor. "
                                    "Dosya oluşturulmadı.")
                         .arg(yer, KatalogAlaniBul(katalog, no).baslik, deger)
                         .arg(o.genislik),
                     kRutin);
    }
    SigdirEkle(kayit, deger, o);
  }
  QString sigmali(const Oge& o, const QString& deger, QChar katalog, int no, bool kisiyeAit) {
    QString s;
    sigmaliEkle(s, o, deger, katalog, no, kisiyeAit);
    return s;
  }

  // A value holding a control character (a line break, a tab) would split or shift its record:
  // the run stops naming the person or the record and the field.
  const QString& denetle(const QString& deger, QChar katalog, int no, bool kisiyeAit) const {
    if (mvx::text::firstControlCharacter(deger) < 0) return deger;
    const DisketKisisi* k = kisi();
    const QString yer = kisiyeAit && k ? QStringLiteral("%1. personel (%2)")
                                             .arg(kisi_ + 1)
                                             .arg(mvx::text::controlCharactersAsBlanks(k->adiSoyadi).simplified())
                                       : kayitAdi(tur_);
    const QString baslik = KatalogAlaniBul(katalog, no).baslik;
    throw IsHatasi(QStringLiteral("%1: %2 bilgisinde satır sonu ya da başka bir denetim karakteri var. Lütfen "
                                  "düzeltiniz. Dosya oluşturulmadı.")
                       .arg(yer, baslik.isEmpty() ? QString(katalog) + QString::number(no) : baslik),
                   kRutin);
  }

  QString alan(const Oge& o) {
    const QChar tur = o.tur;
    if (tur == u'P') {
      QString s;
      kisiAlaniEkle(s, {o, o.kisiAlanNo()});
      return s;
    }
    const int no = o.alanNo();
    const auto setten = [&](const std::array<QString, 16>& set) {
      return no >= 1 && no <= 15 ? denetle(set[size_t(no)], tur, no, false) : QString();
    };
    if (tur == u'K') {
      QString s = Sigdir(setten(kurumSeti_ == 2 ? is_.degerler.kurum2 : is_.degerler.kurum1), o);
      // The payroll date is kept day-month-year; right-aligned it is written year-month-day.
      if (no == 10 && o.sagaYasli && s.size() >= 8) s = s.mid(4, 4) + s.mid(2, 2) + s.left(2) + s.mid(8);
      return s;
    }
    if (tur == u'G') return Sigdir(setten(is_.degerler.genel), o);
    if (tur == u'S') {
      switch (no) {
        case 2: return sigmali(o, QString::number(is_.kisiler.size()), u'S', no, false);
        case 3: return sigmali(o, TutarYaz(toplam_, desen_.kurusIsareti), u'S', no, false);
        case 9: return Sigdir(QStringLiteral("2"), o);
        case 11: return sigmali(o, QString::number(satirSayisi_), u'S', no, false);
        default: return Sigdir(setten(is_.degerler.sonuc), o);
      }
    }
    return Sigdir(QString(), o);
  }

  // An account, fitted to its item; an empty one stays empty (blanks over the item's width), never
  // an account of the item's fill character ("0000...").
  static void hesapEkle(QString& kayit, const QString& hesap, const Oge& o) {
    if (!hesap.trimmed().isEmpty()) return SigdirEkle(kayit, hesap, o);
    kayit.resize(kayit.size() + std::max(0, o.genislik), u' ');
  }

  void kisiAlaniEkle(QString& kayit, const KisiOgesi& ko) {
    const Oge& o = ko.oge;
    static const DisketKisisi bos;
    const DisketKisisi& k = kisi() ? *kisi() : bos;
    const int no = ko.kisiAlanNo;
    const auto kisiden = [&](const QString& deger) -> const QString& { return denetle(deger, u'P', no, true); };
    switch (no) {
      case 1: return SigdirEkle(kayit, kisiden(k.adi), o);
      case 2: return SigdirEkle(kayit, kisiden(k.soyadi), o);
      case 3: return SigdirEkle(kayit, denetle(is_.banka.subeKodu, u'P', no, false), o);
      case 4: return SigdirEkle(kayit, kisiden(k.adiSoyadi), o);
      case 5:
        if (ziraat_) {
          kayit += ZiraatHesapNo(kisiden(k.hesapNo), denetle(is_.banka.subeKodu, u'P', 3, false));
          return;
        }
        return hesapEkle(kayit, kisiden(k.hesapNo), o);
      case 6: return sigmaliEkle(kayit, o, TutarYaz(k.odenecek, desen_.kurusIsareti), u'P', 6, true);
      case 7: return SigdirEkle(kayit, kisiden(k.emekliSicilNo), o);
      case 8: return SigdirEkle(kayit, kisiden(k.kurumSicilNo), o);
      case 9: return SigdirEkle(kayit, kisiden(k.tcKimlikNo), o);
      case 10: return sigmaliEkle(kayit, o, QString::number(kisi_ + 1), u'P', 10, true);
      case 11: return SigdirEkle(kayit, ay_, o);
      case 12: return hesapEkle(kayit, kisiden(k.hesapNo), o);
      default: return SigdirEkle(kayit, QStringView(), o);
    }
  }

  const DisketIstegi& is_;
  const DisketDeseni& desen_;
  const bool ziraat_;
  const QString ay_;
  std::vector<KisiOgesi> kisiOgeleri_;
  Para toplam_;
  int kisi_ = -1;
  int satirSayisi_ = 0;
  int kurumSeti_ = 1;
  KayitTuru tur_ = KayitTuru::Kisi;
};

// The Ziraat bank's first record: one blank more, the institution's name 100 characters before
// its end (its length kept), the payroll number over characters 16 to 25.
void ziraatIlkKaydi(QList<Satir>& kurum, const DisketIstegi& istek) {
  if (mvx::text::firstControlCharacter(istek.kurumAdi) >= 0)
    throw IsHatasi(QStringLiteral("%1: kurum adında satır sonu ya da başka bir denetim karakteri var. Lütfen "
                                  "düzeltiniz. Dosya oluşturulmadı.")
                       .arg(kayitAdi(KayitTuru::Kurum1)),
                   kRutin);
  for (Satir& s : kurum) {
    if (s.tur != KayitTuru::Kurum1) continue;
    QString& r = s.metin;
    r += u' ';
    if (r.size() >= 100) r = r.left(r.size() - 100) + (istek.kurumAdi + r.right(100)).left(100);
    if (istek.bordroNo && r.size() >= 16) {
      const QString no = QStringLiteral("%1").arg(*istek.bordroNo, 10, 10, QLatin1Char('0')).right(10);
      const qsizetype n = std::min<qsizetype>(10, r.size() - 15);
      r.replace(15, n, no.left(n));
    }
  }
}

// The records of a run: the institution records, the person records handed one by one to
// `kisiKaydi(i, metin)` (the text is reused for the next person), the result record. Any value too
// wide for its field stops the run before anything is returned.
template <class KisiKaydi>
void isle(const DisketIstegi& istek, QList<Satir>& kurum, QList<Satir>& sonuc, KisiKaydi&& kisiKaydi) {
  if (!istek.desen) throw IsHatasi(kDesenYok, kRutin);
  // No account of the file is made of an IBAN of another bank or of a mistyped one (the list
  // builder empties those and names the persons before any file is asked for).
  QStringList hatalilar;
  for (const DisketKisisi& k : istek.kisiler)
    if (const QString neden = Iban::HesapHatasi(k.hesapNo, istek.banka.bankaKodu); !neden.isEmpty())
      hatalilar << QStringLiteral("%1 (%2): %3").arg(k.adiSoyadi, k.hesapNo, neden);
  if (!hatalilar.isEmpty())
    throw IsHatasi(QStringLiteral("Aşağıdaki personelin hesap numarası bu bankanın geçerli bir IBAN'ı değil; dosya "
                                  "hazırlanmadı:\n") +
                       hatalilar.join(u'\n'),
                   kRutin);
  Isleyici isleyici(istek);
  QString metin;
  for (int i = 0; i < istek.kisiler.size(); ++i) {
    isleyici.kisiKaydi(i, metin);
    kisiKaydi(i, metin);
  }
  sonuc = isleyici.digerKayitlari(kurum);
  if (ZiraatMi(istek.banka)) ziraatIlkKaydi(kurum, istek);
}

// Refuses a record with a character Windows-1254 cannot hold, naming the person or the record.
[[noreturn]] void yazilamayanKarakter(const DisketIstegi& istek, const QString& metin, KayitTuru tur, int kisi,
                                      qsizetype yer) {
  const QString kim = kisi >= 0 ? istek.kisiler.at(kisi).adiSoyadi : kayitAdi(tur);
  throw IsHatasi(QStringLiteral("%1: \"%2\" karakteri banka dosyasına yazılamıyor (Windows-1254 kod sayfasında "
                                "yok). Dosya oluşturulmadı.")
                     .arg(kim, metin.mid(yer, metin.at(yer).isHighSurrogate() ? 2 : 1)),
                 kRutin);
}

void dosyaAdiDenetle(const QString& dosyaAdi, const QString& rutin) {
  if (dosyaAdi.trimmed().isEmpty()) throw IsHatasi(kDosyaAdiYok, rutin);
  if (!DuzDosyaAdiMi(dosyaAdi.trimmed()))
    throw IsHatasi(QStringLiteral("Bankanın dosya adı (%1) yalnız harf, rakam, \".\", \"_\" ve \"-\" içerebilir. "
                                  "Lütfen banka tanımlarında düzeltiniz.")
                       .arg(dosyaAdi.trimmed()),
                   rutin);
}

}  // namespace

QList<DisketKisisi> DisketKisileri(const mvx::grid::Sheet& s) {
  using MGenel::NullToCurrency;
  QList<DisketKisisi> l;
  const auto t = [&s](int r, int c) { return s.text(r, c).trimmed(); };
  l.reserve(s.maxRows());
  for (int r = 1; r <= s.maxRows(); ++r)
    l.append({t(r, 2), t(r, 3), t(r, 5), NullToCurrency(s.text(r, 12)), t(r, 13), t(r, 14), t(r, 16), t(r, 17)});
  return l;
}

bool ZiraatMi(const genelmodule::SeciliBanka& banka) { return banka.bankaKodu == kZiraatBankaKodu; }

bool HalkMi(const genelmodule::SeciliBanka& banka) { return banka.bankaKodu == kHalkBankaKodu; }

bool DuzDosyaAdiMi(const QString& ad) {
  static const QRegularExpression duz(QStringLiteral("^[\\p{L}\\p{N}._-]+$"));
  return ad != u"." && ad != u".." && duz.match(ad).hasMatch();
}

QStringList DisketSatirlari(const DisketIstegi& istek) {
  QList<Satir> kurum, sonuc;
  QStringList kisiler;
  isle(istek, kurum, sonuc, [&](int, const QString& metin) { kisiler << metin; });
  QStringList l;
  for (const Satir& s : kurum) l << s.metin;
  l << kisiler;
  for (const Satir& s : sonuc) l << s.metin;
  return l;
}

Para DisketToplami(const DisketIstegi& istek) {
  const int kurus = istek.desen ? istek.desen->kurusIsareti : KurusNokta;
  Para t;
  for (const DisketKisisi& k : istek.kisiler) t += YazilanTutar(k.odenecek, kurus);
  return t;
}

std::optional<DisketSonucu> DisketHazirla(const DisketIstegi& istek, const QString& geciciKlasor, int kurumNo) {
  if (HalkMi(istek.banka)) return std::nullopt;
  if (!istek.desen) throw IsHatasi(kDesenYok, kRutin);
  dosyaAdiDenetle(istek.banka.dosyaAdi, kRutin);

  // The person records go straight into the file's bytes; the first one with a character the
  // code page cannot hold is named only when no value was too wide for its field (those stop the
  // run first) and no institution record before it has such a character.
  QByteArray kisiBaytlari;
  struct Yazilamayan {
    int kisi = -1;
    QString metin;
    qsizetype yer = 0;
  } yazilamayan;
  QList<Satir> kurum, sonuc;
  isle(istek, kurum, sonuc, [&](int i, const QString& metin) {
    if (kisiBaytlari.isEmpty()) kisiBaytlari.reserve((metin.size() + 2) * istek.kisiler.size() + 64);
    qsizetype yer = -1;
    if (!mvx::text::appendCp1254Exact(metin, kisiBaytlari, &yer)) {
      if (yazilamayan.kisi < 0) yazilamayan = {i, metin, yer};
      return;
    }
    kisiBaytlari += "\r\n";
  });
  // The institution and result records around the persons' bytes, in one buffer sized once.
  qsizetype boyut = kisiBaytlari.size();
  for (const QList<Satir>* l : {&kurum, &sonuc})
    for (const Satir& s : *l) boyut += s.metin.size() + 2;
  QByteArray bayt;
  if (!kurum.isEmpty()) bayt.reserve(boyut);
  const auto ekle = [&](const Satir& s) {
    qsizetype yer = -1;
    if (!mvx::text::appendCp1254Exact(s.metin, bayt, &yer)) yazilamayanKarakter(istek, s.metin, s.tur, s.kisi, yer);
    bayt += "\r\n";
  };
  for (const Satir& s : kurum) ekle(s);
  if (yazilamayan.kisi >= 0)
    yazilamayanKarakter(istek, yazilamayan.metin, KayitTuru::Kisi, yazilamayan.kisi, yazilamayan.yer);
  if (bayt.isEmpty()) {
    bayt = std::move(kisiBaytlari);
    bayt.reserve(boyut);
  } else {
    bayt += kisiBaytlari;
  }
  for (const Satir& s : sonuc) ekle(s);
  const int satirSayisi = int(kurum.size() + istek.kisiler.size() + sonuc.size());

  if (geciciKlasor.isEmpty()) throw IsHatasi(QStringLiteral("Geçici klasör kullanılamıyor."), kRutin);
  const QString klasor = QDir(geciciKlasor).filePath(QString::number(istek.banka.subeSiraNo));
  if (!QDir().mkpath(klasor))
    throw IsHatasi(QStringLiteral("Klasör oluşturulamadı: %1").arg(QDir::toNativeSeparators(klasor)), kRutin);

  QString ad = QString::number(kurumNo) + istek.banka.dosyaAdi.trimmed();
  if (ZiraatMi(istek.banka)) {
    ad = (QStringLiteral("00000000000") + istek.banka.kurumHesapNo.trimmed()).right(11) + QStringLiteral("001.txt");
    if (!DuzDosyaAdiMi(ad))
      throw IsHatasi(QStringLiteral("Kurumun banka hesap numarası (%1) dosya adında kullanılamıyor. Lütfen kurum "
                                    "bankasında düzeltiniz.")
                         .arg(istek.banka.kurumHesapNo.trimmed()),
                     kRutin);
  }
  const QString yol = QDir(klasor).filePath(ad);
  QString hata;
  if (!mvx::io::writeFileAtomically(yol, bayt, &hata)) throw IsHatasi(hata, kRutin);
  return DisketSonucu{yol, DisketToplami(istek), satirSayisi};
}

QString DisketKopyala(const QString& calismaDosyasi, const QString& klasor, int kurumNo, const QString& kurumKimligi,
                      const QString& dosyaAdi, const QString& programYolu) {
  const QString hedefKlasor = klasor.trimmed();
  if (hedefKlasor.isEmpty()) throw IsHatasi(kKlasorYok, kKopyaRutini);
  dosyaAdiDenetle(dosyaAdi, kKopyaRutini);
  if (!QFileInfo(hedefKlasor).isDir())
    throw IsHatasi(QStringLiteral("Seçilen klasör bulunamadı: %1").arg(QDir::toNativeSeparators(hedefKlasor)),
                   kKopyaRutini);
  BankaDosyaKlasoruYaz(programYolu, kurumKimligi, hedefKlasor);
  const QString hedef = QDir(hedefKlasor).filePath(QString::number(kurumNo) + dosyaAdi.trimmed());
  QString hata;
  if (!mvx::io::copyFile(calismaDosyasi, hedef, mvx::io::Overwrite::Yes, &hata)) throw IsHatasi(hata, kKopyaRutini);
  return hedef;
}

namespace {
// The user's own setting of the program folder and institution: where he last put the bank file
// is his choice, not a line another user of the shared folder can write.
QString klasorAnahtari(const QString& programYolu, const QString& kurumKimligi) {
  const QString klasor = QDir::cleanPath(QDir(programYolu).absolutePath());
  // "Kurum/<identity>": the earlier keys ended in the institution's number, and are not read.
  return QStringLiteral("BankaDosyaKlasoru/%1/Kurum/%2")
      .arg(QString::fromLatin1(QCryptographicHash::hash(klasor.toUtf8(), QCryptographicHash::Sha256).toHex()))
      .arg(QString::fromLatin1(QCryptographicHash::hash(kurumKimligi.trimmed().toUtf8(), QCryptographicHash::Sha256)
                                   .toHex()
                                   .left(32)));
}
}  // namespace

QString BankaDosyaKlasoru(const QString& programYolu, const QString& kurumKimligi) {
  const QString kayitli = kurumKimligi.trimmed().isEmpty()
                              ? QString()
                              : QSettings().value(klasorAnahtari(programYolu, kurumKimligi)).toString().trimmed();
  if (!kayitli.isEmpty()) return kayitli;
  // A fresh machine may have no documents folder yet: the home folder is offered instead, so that
  // the folder offered always exists. Nothing is made behind the user's back.
  const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!belgeler.isEmpty() && QFileInfo(belgeler).isDir()) return belgeler;
  return QDir::homePath();
}

void BankaDosyaKlasoruYaz(const QString& programYolu, const QString& kurumKimligi, const QString& klasor) {
  if (kurumKimligi.trimmed().isEmpty()) return;  // whose it would be is not known
  const QString anahtar = klasorAnahtari(programYolu, kurumKimligi);
  QString dosya;
  {
    QSettings ayar;
    ayar.setValue(anahtar, klasor);
    ayar.sync();
    dosya = ayar.fileName();
  }
  // Read back from the file: what the settings say they wrote is what the next start finds.
  if (QSettings().value(anahtar).toString() != klasor)
    throw IsHatasi(QStringLiteral("%1 yazılamadı.").arg(QDir::toNativeSeparators(dosya)), kKopyaRutini);
}

}  // namespace Banka
