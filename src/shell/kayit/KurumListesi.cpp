#include "shell/kayit/KurumListesi.h"
#include "common/KurumKimligi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/KurumDosyalari.h"
#include "common/KlasorKilidi.h"
#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "platform/db/SqliteFile.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "shell/kayit/Kullanicilar.h"

namespace KurumListesi {

using mvx::db::Database;

QList<Kurum> KurumlariOku(const Database& sabitDb) {
  QList<Kurum> kurumlar;
  for (auto c = sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo")); c.next();) {
    const int no = int(MGenel::NullToCurrency(c.value(0)).wholePart());
    if (no > 0) kurumlar.append({no, MGenel::NullToTrimmedString(c.value(1))});
  }
  return kurumlar;
}

QString AramaMetni(const Kurum& kurum) {
  return kurum.adi + QString(kAramaBosluk, u' ') + QString::number(kurum.no);
}

int AramaNumarasi(const QString& oge) { return oge.right(5).trimmed().toInt(); }

QString KaydedilecekAd(const QString& yazilan) { return yazilan.trimmed().left(kAdUzunlugu).trimmed(); }

int GorevGrubu(const Database& sabitDb, int no) { return genelmodule::KurumGorevGrubu(sabitDb, no); }

QString Liste::adi(int no) const {
  for (const Kurum& k : kurumlar)
    if (k.no == no) return k.adi;
  return {};
}

Liste ListeyiOku(const Database& sabitDb) {
  // The generation before and after the rows: a cancellation between them is read again. Numbers
  // that keep moving leave the list unloaded (kusak -1): its save is refused.
  for (int deneme = 0; deneme < 3; ++deneme) {
    Liste l;
    l.kusak = Numaralama::Kusak(sabitDb);
    l.kurumlar = KurumlariOku(sabitDb);
    if (Numaralama::Kusak(sabitDb) == l.kusak) return l;
  }
  return {-1, KurumlariOku(sabitDb)};
}

bool AyniAd(const QString& a, const QString& b) { return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0; }

KayitSonucu ListeyiKaydet(const Database& sabitDb, const Liste& yuklenen, const QStringList& adlar,
                          const QString& kullanici) {
  KayitSonucu sonuc;
  const bool yonetici = Kullanicilar::YoneticiMi(kullanici);
  Numaralama::KurumBirimi is(sabitDb);
  // The numbers moved since the list was loaded: a row's name would land on another institution.
  sonuc.kusak = Numaralama::Kusak(sabitDb);
  if (yuklenen.kusak < 0 || sonuc.kusak != yuklenen.kusak) {
    sonuc.listeDegisti = true;
    return sonuc;
  }
  for (int n = 1; n <= adlar.size(); ++n) {
    const QString ad = KaydedilecekAd(adlar.at(n - 1));
    if (ad.isEmpty()) continue;
    const QString yuklenenAd = yuklenen.adi(n);
    if (ad == yuklenenAd) continue;  // not changed on this screen: never written back
    const std::optional<QString> eski = KayitliAd(sabitDb, n);
    const QString simdiki = eski.value_or(QString());
    if (simdiki == ad) continue;
    if (simdiki != yuklenenAd || eski.has_value() != !yuklenenAd.isEmpty()) {
      // Another user changed (or added) this row since the list was loaded.
      sonuc.cakisanlar << QStringLiteral("%1 - %2 (yazdığınız %3 kaydedilmedi)")
                              .arg(n)
                              .arg(simdiki.isEmpty() ? QStringLiteral("(adı yok)") : simdiki, ad);
      continue;
    }
    if (!yonetici) {
      (eski ? sonuc.reddedilenler : sonuc.eklenmeyenler).append(n);
      continue;
    }
    if (!eski)
      sabitDb.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)"), {n, ad});
    else
      sabitDb.execute(QStringLiteral("UPDATE Okullar SET OkulAdi = ? WHERE OkulNo = ?"), {ad, n});
  }
  // A new institution gets its identity as it is made.
  Numaralama::KurumKimlikleriniYaz(sabitDb);
  is.commit();
  return sonuc;
}

std::optional<QString> KayitliAd(const Database& sabitDb, int no) {
  const QVariant kayitli = sabitDb.lookup(QStringLiteral("SELECT OkulAdi FROM Okullar WHERE OkulNo = ?"), {no});
  if (!kayitli.isValid()) return std::nullopt;
  return MGenel::NullToTrimmedString(kayitli);
}

// ---- a payroll file ---------------------------------------------------------------------------

QString VeritabaniDosyasiSorunu(const QString& dosya) { return mvx::db::databaseFileProblem(dosya); }

bool VeritabaniDosyasiMi(const QString& dosya) {
  QByteArray bas;
  return mvx::io::readSharedFileHead(dosya, 16, &bas) == mvx::io::SharedRead::Read &&
         bas == QByteArray("SQLite format 3\0", 16);
}

// ---- cancelling -------------------------------------------------------------------------------

QString EskiKlasorAdi(int no, const QDateTime& zaman) {
  return QStringLiteral("%1ESKI_%2").arg(no).arg(zaman.toString(QStringLiteral("yyyyMMddHHmmss")));
}

bool DosyaTasi(const QString& kaynak, const QString& hedef) {
  // One rename that never replaces what lies at the target's name (a link to nothing included).
  return mvx::io::moveToFreeName(kaynak, hedef) == mvx::io::Placed::Done;
}

QString IptalHataMesaji(int adim) {
  switch (adim) {
    case 1:
      return QStringLiteral("Kurum iptal edilemedi. Lütfen bilgilerinizi kontrol ediniz.");
    case 2:
      return QStringLiteral("Kurum sıralaması tamamlanamadı. Lütfen bilgilerinizi kontrol ediniz.");
    default:
      return QStringLiteral("Kurum iptal edilemedi.(Kod 3)");
  }
}

namespace {

// One planned change of the file system, with paths relative to the program folder. A folder to
// make has an empty source.
struct Tasima {
  QString kaynak, hedef;
  int adim;
};

// The journal of a cancel: the plan written before the first move, so that a cancel a crash
// interrupted is finished or undone at the next start (or the next attempt) and the rows of
// Okullar and the folders always agree.
//   {"no": 2, "enBuyuk": 4, "asama": "tasiniyor" | "tasindi",
//    "tasimalar": [{"kaynak": "2", "hedef": "2ESKI_...", "adim": 1}, ...]}
// "tasiniyor": moves may be half done and Okullar is unchanged: undo the moves made.
// "tasindi": every move is done; Okullar is changed unless its highest number is still enBuyuk.
const QString kGunlukAdi = QStringLiteral("kurum_iptal.gunluk");

struct IptalGunlugu {
  int no = 0;
  int enBuyuk = 0;
  QString asama;
  std::vector<Tasima> tasimalar;
};

QString gunlukYolu(const QString& programYolu) { return programYolu + u'/' + kGunlukAdi; }

bool gunlukYaz(const QString& programYolu, const IptalGunlugu& g, QString* hata) {
  QJsonArray tasimalar;
  for (const Tasima& t : g.tasimalar)
    tasimalar.append(QJsonObject{{QStringLiteral("kaynak"), t.kaynak}, {QStringLiteral("hedef"), t.hedef},
                                 {QStringLiteral("adim"), t.adim}});
  const QJsonObject kok{{QStringLiteral("no"), g.no},
                        {QStringLiteral("enBuyuk"), g.enBuyuk},
                        {QStringLiteral("asama"), g.asama},
                        {QStringLiteral("tasimalar"), tasimalar}};
  return mvx::io::writeFileAtomically(gunlukYolu(programYolu), QJsonDocument(kok).toJson(), hata);
}

// nullopt when there is no journal, or (with `hata` set) when what lies at its name is refused.
std::optional<IptalGunlugu> gunlukOku(const QString& programYolu, QString* hata) {
  QByteArray bayt;
  if (mvx::io::readSharedFile(gunlukYolu(programYolu), mvx::io::kSettingsLimit, &bayt, hata) !=
      mvx::io::SharedRead::Read)
    return std::nullopt;
  const QJsonObject kok = QJsonDocument::fromJson(bayt).object();
  IptalGunlugu g;
  g.no = kok.value(QStringLiteral("no")).toInt();
  g.enBuyuk = kok.value(QStringLiteral("enBuyuk")).toInt();
  g.asama = kok.value(QStringLiteral("asama")).toString();
  for (const QJsonValue& v : kok.value(QStringLiteral("tasimalar")).toArray()) {
    const QJsonObject t = v.toObject();
    g.tasimalar.push_back({t.value(QStringLiteral("kaynak")).toString(), t.value(QStringLiteral("hedef")).toString(),
                           t.value(QStringLiteral("adim")).toInt()});
  }
  return g;
}

// A relative path of the plan as a path of the program folder; a path that would leave the
// folder (a damaged journal) is refused.
std::optional<QString> icYol(const QString& kok, const QString& goreli) {
  if (goreli.isEmpty()) return QString();
  return mvx::io::pathInside(kok, goreli);
}

class IptalPlani {
 public:
  IptalPlani(QString programYolu, const Tasiyici& tasi) : kok_(std::move(programYolu)), tasi_(tasi) {}

  QString yol(const QString& ad) const { return kok_ + u'/' + ad; }
  void ekle(const QString& kaynak, const QString& hedef, int adim) { plan_.push_back({kaynak, hedef, adim}); }
  const std::vector<Tasima>& tasimalar() const { return plan_; }

  // The files of the cancelled institution go into its kept folder `eski` (made here when the
  // institution has no folder to become it).
  void KurumDosyalariniSil(int no, const QString& eski, bool klasorTasinir, int adim) {
    bool klasorGerekli = !klasorTasinir;
    for (const QString& ad : KurumDosyalari::Dosyalar(kok_, no)) {
      if (klasorGerekli) {
        ekle({}, eski, adim);
        klasorGerekli = false;
      }
      ekle(ad, eski + u'/' + ad, adim);
    }
  }
  // The files of institution `no` take the number no - 1.
  void KurumDosyalariniKaydir(int no) {
    for (const QString& ad : KurumDosyalari::Dosyalar(kok_, no)) ekle(ad, KurumDosyalari::YeniAd(ad, no - 1), 2);
  }

  // Runs the plan; on the first failure undoes what was done and returns that step.
  std::optional<IptalSonucu> uygula() {
    for (const Tasima& t : plan_) {
      const bool oldu = t.kaynak.isEmpty() ? QDir().mkdir(yol(t.hedef)) : tasi_(yol(t.kaynak), yol(t.hedef));
      if (!oldu) {
        IptalSonucu sonuc;
        sonuc.adim = t.adim;
        sonuc.neden = t.kaynak.isEmpty()
                          ? QStringLiteral("%1 klasörü oluşturulamadı.").arg(QDir::toNativeSeparators(yol(t.hedef)))
                          : QStringLiteral("%1, %2 adına taşınamadı.")
                                .arg(QDir::toNativeSeparators(yol(t.kaynak)), QDir::toNativeSeparators(yol(t.hedef)));
        geriAl(sonuc.neden);
        return sonuc;
      }
      yapilanlar_.push_back(t);
    }
    return std::nullopt;
  }

  // Undoes the moves made, last first. What cannot be put back is added to `neden`.
  void geriAl(QString& neden) {
    for (auto it = yapilanlar_.rbegin(); it != yapilanlar_.rend(); ++it) {
      const bool oldu = it->kaynak.isEmpty() ? QDir().rmdir(yol(it->hedef)) : tasi_(yol(it->hedef), yol(it->kaynak));
      if (!oldu) neden += QStringLiteral("\n%1 geri alınamadı.").arg(QDir::toNativeSeparators(yol(it->hedef)));
    }
    yapilanlar_.clear();
  }

 private:
  QString kok_;
  const Tasiyici& tasi_;
  std::vector<Tasima> plan_;
  std::vector<Tasima> yapilanlar_;
};

// The rows' part of a cancel: institution `no` goes, every later one moves down by one.
void tabloyuDegistir(const Database& sabitDb, int no, int enBuyuk) {
  sabitDb.execute(QStringLiteral("DELETE FROM Okullar WHERE OkulNo = ?"), {no});
  for (int i = no + 1; i <= enBuyuk; ++i)
    sabitDb.execute(QStringLiteral("UPDATE Okullar SET OkulNo = ? WHERE OkulNo = ?"), {i - 1, i});
  // The marks of corrected results move with their institutions.
  if (mvx::db::tableExists(sabitDb, QStringLiteral("MVX_DUZELTME_KURUMLARI"))) {
    sabitDb.execute(QStringLiteral("DELETE FROM MVX_DUZELTME_KURUMLARI WHERE KurumNo = ?"), {no});
    sabitDb.execute(QStringLiteral("UPDATE MVX_DUZELTME_KURUMLARI SET KurumNo = -(KurumNo - 1) WHERE KurumNo > ?"), {no});
    sabitDb.execute(QStringLiteral("UPDATE MVX_DUZELTME_KURUMLARI SET KurumNo = -KurumNo WHERE KurumNo < 0"));
  }
  // Every copy sees that the institutions' numbers moved.
  Numaralama::Yukselt(sabitDb);
}

int enBuyukNo(const Database& sabitDb) {
  return int(MGenel::NullToCurrency(sabitDb.lookup(QStringLiteral("SELECT Max(OkulNo) AS SAYI FROM Okullar"))).wholePart());
}

// The work of a journal left by an interrupted cancel (the lock is held by the caller).
GunlukSonucu gunluguIsle(const Database& sabitDb, const QString& programYolu) {
  GunlukSonucu sonuc;
  QString okunamadi;
  const std::optional<IptalGunlugu> g = gunlukOku(programYolu, &okunamadi);
  if (!g) {
    if (!okunamadi.isEmpty()) sonuc = {GunlukSonucu::Hatali, okunamadi};
    return sonuc;
  }
  if (g->asama == QLatin1String("tasindi")) {
    // Every move was made. The rows follow unless they did already.
    if (enBuyukNo(sabitDb) == g->enBuyuk) {
      Numaralama::KurumBirimi is(sabitDb);
      tabloyuDegistir(sabitDb, g->no, g->enBuyuk);
      is.commit();
    }
    sonuc.durum = GunlukSonucu::Tamamlandi;
  } else {
    // The rows are as they were: the moves made are undone, last first. A move is made when its
    // target is there and its source is not.
    for (auto it = g->tasimalar.rbegin(); it != g->tasimalar.rend(); ++it) {
      const auto kaynak = icYol(programYolu, it->kaynak);
      const auto hedef = icYol(programYolu, it->hedef);
      if (!kaynak || !hedef || hedef->isEmpty()) {
        sonuc.neden += QStringLiteral("\nGünlükte geçersiz bir yol var: %1").arg(it->hedef);
        continue;
      }
      if (kaynak->isEmpty()) {  // a folder made by the plan: removed when it is empty again
        if (QFileInfo(*hedef).isDir()) QDir().rmdir(*hedef);
        continue;
      }
      if (mvx::io::fileOrFolderExists(*hedef) && !mvx::io::fileOrFolderExists(*kaynak) && !DosyaTasi(*hedef, *kaynak))
        sonuc.neden += QStringLiteral("\n%1 geri alınamadı.").arg(QDir::toNativeSeparators(*hedef));
    }
    sonuc.durum = sonuc.neden.isEmpty() ? GunlukSonucu::GeriAlindi : GunlukSonucu::Hatali;
  }
  if (sonuc.durum != GunlukSonucu::Hatali) mvx::io::removeSharedFile(gunlukYolu(programYolu));
  return sonuc;
}

// Why institution `kurum` as shown is not the one at its number now (empty: it is).
QString kurumDegisti(const Database& sabitDb, const Kurum& kurum, qint64 kusak) {
  const std::optional<QString> kayitli = KayitliAd(sabitDb, kurum.no);
  const QString simdiki = kayitli.value_or(QString());
  bool ayni = kayitli.has_value() && !kurum.adi.simplified().isEmpty() && AyniAd(simdiki, kurum.adi);
  if (ayni && kusak >= 0 && Numaralama::Kusak(sabitDb) != kusak) {
    // The numbers moved: the name proves who it is only where no other institution bears it.
    int ayniAdli = 0;
    for (const Kurum& k : KurumlariOku(sabitDb)) ayniAdli += AyniAd(k.adi, kurum.adi) ? 1 : 0;
    ayni = ayniAdli == 1;
  }
  if (ayni) return {};
  return QStringLiteral("Kurum listesi siz bu ekranı açtıktan sonra başka bir kullanıcı tarafından değiştirildi: %1 "
                        "numarada artık %2 yok%3.%4\nHiçbir kurum iptal edilmedi. Liste yeniden okundu; lütfen iptal "
                        "edilecek kurumu yeniden seçiniz.")
      .arg(kurum.no)
      .arg(kurum.adi.simplified(),
           kayitli ? QStringLiteral(" (şimdi %1 var)").arg(simdiki) : QString(),
           Numaralama::KurumNerede(sabitDb, kurum.adi));
}

}  // namespace

GunlukSonucu YarimKalanIptaliTamamla(const Database& sabitDb, const QString& programYolu) {
  if (!QFileInfo::exists(gunlukYolu(programYolu))) return {};
  // Stale only when the process that took it is gone; something else than a lock at its name is
  // refused and named, never waited on nor read through.
  KlasorKilidi::Kilit kilit(programYolu + QStringLiteral("/kurum.lock"));
  switch (kilit.al()) {
    case KlasorKilidi::Kilit::Durum::Alindi: break;
    case KlasorKilidi::Kilit::Durum::Hatali: return {GunlukSonucu::Hatali, kilit.hata()};
    case KlasorKilidi::Kilit::Durum::Tutuluyor:
    case KlasorKilidi::Kilit::Durum::Belirsiz: return {GunlukSonucu::Kilitli, {}};  // another program is cancelling now
  }
  try {
    return gunluguIsle(sabitDb, programYolu);
  } catch (const mvx::db::DbError& e) {
    return {GunlukSonucu::Hatali, e.userMessage()};
  }
}

IptalSonucu KurumuIptalEt(const Database& sabitDb, const QString& programYolu, const Kurum& kurum,
                          const QString& aktifKullanici, const QDateTime& zaman, const Tasiyici& tasi,
                          const AsamaBildirimi& asama, qint64 kusak, const QStringList& kendiIsaretleri) {
  IptalSonucu sonuc;
  const int no = kurum.no;
  if (!Kullanicilar::YoneticiMi(aktifKullanici)) {
    sonuc.durum = IptalDurumu::Reddedildi;
    return sonuc;
  }
  // Stale only when the process that took it is gone, however long it works; one the program cannot
  // judge is the officer's to take over.
  KlasorKilidi::Kilit kilit(programYolu + QStringLiteral("/kurum.lock"), {aktifKullanici});
  if (const auto k = kilit.al(); k != KlasorKilidi::Kilit::Durum::Alindi) {
    if (k == KlasorKilidi::Kilit::Durum::Hatali && !kilit.notHatasi().isEmpty()) {
      sonuc.neden = kilit.hata();  // something else lies at the note's name: refused and named
      return sonuc;
    }
    sonuc.durum = IptalDurumu::Kilitli;
    if (k == KlasorKilidi::Kilit::Durum::Belirsiz) sonuc.belirsizler << Numaralama::KurumIsareti{kilit.yol(), kilit.sahip()};
    if (kilit.sahip().var) sonuc.kullananlar << kilit.sahip().metin();
    return sonuc;
  }
  // Another copy working in an institution of the folder, or choosing one, would go on under the
  // old numbers.
  if (const QList<Numaralama::KurumIsareti> isaretler = Numaralama::KurumIsaretleri(programYolu, kendiIsaretleri);
      !isaretler.isEmpty()) {
    sonuc.durum = IptalDurumu::Kullaniliyor;
    for (const Numaralama::KurumIsareti& i : isaretler) {
      sonuc.kullananlar << i.metin();
      if (i.sahip.belirsiz()) sonuc.belirsizler << i;
    }
    return sonuc;
  }

  int adim = 0;
  try {
    // A cancel a crash interrupted is finished or undone before anything else.
    if (const GunlukSonucu onceki = gunluguIsle(sabitDb, programYolu); onceki.durum == GunlukSonucu::Hatali) {
      sonuc.neden = QStringLiteral("Yarım kalmış bir kurum iptali tamamlanamadı.") + onceki.neden;
      return sonuc;
    }
    const int enBuyuk = enBuyukNo(sabitDb);

    IptalPlani plan(programYolu, tasi);
    const QString klasor = KurumDosyalari::KlasorAdi(no);
    const QString eski = EskiKlasorAdi(no, zaman);
    const bool klasorVar = QFileInfo(plan.yol(klasor)).isDir();
    const int kendiAdimi = klasorVar ? 1 : 0;
    if (klasorVar) plan.ekle(klasor, eski, 1);
    plan.KurumDosyalariniSil(no, eski, klasorVar, kendiAdimi);
    for (int i = no + 1; i <= enBuyuk; ++i) {
      const QString sonraki = KurumDosyalari::KlasorAdi(i);
      if (QFileInfo(plan.yol(sonraki)).isDir()) plan.ekle(sonraki, KurumDosyalari::KlasorAdi(i - 1), 2);
      plan.KurumDosyalariniKaydir(i);
    }

    // The rows' change is tried first and rolled back, so a table that refuses it moves nothing.
    {
      Numaralama::KurumBirimi deneme(sabitDb);
      // The number must still hold the institution the screen showed.
      if (const QString neden = kurumDegisti(sabitDb, kurum, kusak); !neden.isEmpty()) {
        sonuc.durum = IptalDurumu::Degisti;
        sonuc.neden = neden;
        return sonuc;
      }
      adim = kendiAdimi;
      sabitDb.execute(QStringLiteral("DELETE FROM Okullar WHERE OkulNo = ?"), {no});
      adim = 2;
      for (int i = no + 1; i <= enBuyuk; ++i)
        sabitDb.execute(QStringLiteral("UPDATE Okullar SET OkulNo = ? WHERE OkulNo = ?"), {i - 1, i});
    }

    IptalGunlugu gunluk{no, enBuyuk, QStringLiteral("tasiniyor"), plan.tasimalar()};
    adim = 0;
    if (!gunlukYaz(programYolu, gunluk, &sonuc.neden)) return sonuc;
    if (asama) asama(IptalAsamasi::TasimalarBasliyor);
    if (auto hata = plan.uygula()) {
      mvx::io::removeSharedFile(gunlukYolu(programYolu));
      hata->durum = IptalDurumu::Hatali;
      return *hata;
    }
    gunluk.asama = QStringLiteral("tasindi");
    if (!gunlukYaz(programYolu, gunluk, &sonuc.neden)) {
      plan.geriAl(sonuc.neden);
      mvx::io::removeSharedFile(gunlukYolu(programYolu));
      return sonuc;
    }
    if (asama) asama(IptalAsamasi::TasimalarBitti);
    try {
      adim = 2;
      Numaralama::KurumBirimi is(sabitDb);
      tabloyuDegistir(sabitDb, no, enBuyuk);
      is.commit();
    } catch (const mvx::db::DbError& e) {
      sonuc.adim = adim;
      sonuc.neden = e.userMessage();
      plan.geriAl(sonuc.neden);
      mvx::io::removeSharedFile(gunlukYolu(programYolu));
      return sonuc;
    }
    mvx::io::removeSharedFile(gunlukYolu(programYolu));
  } catch (const mvx::db::DbError& e) {
    sonuc.adim = adim;
    sonuc.neden = e.userMessage();
    return sonuc;
  }
  sonuc.durum = IptalDurumu::Yapildi;
  return sonuc;
}

}  // namespace KurumListesi
