#pragma once
// The payment order "ÖDEME EMRİ BELGESİ" of the hand-kept vouchers, in one design with three
// variants: the other-expenses voucher (ArNakitFisi2004) and the vouchers of the 4/C compensation
// (ArTzmNakitFisi) and of the 4/C overtime and the insured staff's education allowance
// (ArFazlaMesaiNakitFisi).
//
// A layout prints what it is given (OdemeEmri::Belge): the callers read the voucher, the month's
// constants, the signatories' file and the other-expenses voucher's stored header; the layout
// reads no screen. The detail holds 25 line positions of 18 fields ("Field1".."Field450"); the
// given lines fill them from the first on.

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "common/Donem.h"
#include "platform/money/Para.h"
#include "platform/report/Report.h"
#include "vouchers/FisDuzeni.h"
#include "vouchers/NakitFisiDosyalari.h"

namespace OdemeEmri {

inline constexpr int kSatirSayisi = 25;
using Satir = std::array<QString, FisDuzeni::kHucreSayisi>;

// The head of the accounting unit, as the month's constants give it.
struct KurumBasligi {
  QString saymanlikKodu, saymanlikAdi, kurumsalKod, birimKodu, kurumAdi, birimAdi, butceYili;
};
// From the period's month constants (Sb_SaymanlikKodu, Sb_Kurum_Saymanlik_Adi, Sb_KurumsalKod,
// Sb_BirimKodu, Sb_BagliOlduguKurum, Sb_BirimAdi, trimmed) and the working year. A month without
// constants gives empty texts.
KurumBasligi KurumBasligiOku(const Donem& donem);

struct Belge {
  KurumBasligi kurum;
  bool kurumsalKodTam = false;
  QString tarih;  // the journal's date and the footer's date
  QString neden1, neden2;
  QString alacakliAdi, vergiNo, vergiDairesi, bankaAdi, hesapNo, subeSaymanlikNo;
  std::array<QString, 6> ekler;
  std::optional<NakitFisi::OnayBilgileri> onaylar;  // std::nullopt: the designed signature texts
  QList<Satir> satirlar;                            // the printed lines, amounts as printed
  Para toplamBorc, toplamAlacak;
  bool butceGideri = true;                          // the "Bütçe Gideri Tahakkuk Toplamı" line
  Para butceBorc, butceAlacak;
  Para tahakkuk, kesinti, odenecek;
  QString paraBirimi = QStringLiteral("TL"), kurusBirimi = QStringLiteral("Krş");
  int kagit = rpt::A4;
};

enum class Tasarim { NakitFisi2004, Tazminat, FazlaMesai };

class OdemeEmriBelgesi : public rpt::Report {
  Q_OBJECT
 public:
  OdemeEmriBelgesi(const QString& ad, Tasarim tasarim, Belge belge, QObject* parent = nullptr);
  const Belge& belge() const { return belge_; }

  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void reportStart() override;
  void reportEnd() override;

 private:
  void altKur();
  Tasarim tasarim_;
  Belge belge_;
};

class ArNakitFisi2004 : public OdemeEmriBelgesi {
  Q_OBJECT
 public:
  explicit ArNakitFisi2004(Belge belge, QObject* parent = nullptr)
      : OdemeEmriBelgesi(QStringLiteral("ArNakitFisi2004"), Tasarim::NakitFisi2004, std::move(belge), parent) {}
};

class ArTzmNakitFisi : public OdemeEmriBelgesi {
  Q_OBJECT
 public:
  explicit ArTzmNakitFisi(Belge belge, QObject* parent = nullptr)
      : OdemeEmriBelgesi(QStringLiteral("ArTzmNakitFisi"), Tasarim::Tazminat, std::move(belge), parent) {}
};

class ArFazlaMesaiNakitFisi : public OdemeEmriBelgesi {
  Q_OBJECT
 public:
  explicit ArFazlaMesaiNakitFisi(Belge belge, QObject* parent = nullptr)
      : OdemeEmriBelgesi(QStringLiteral("ArFazlaMesaiNakitFisi"), Tasarim::FazlaMesai, std::move(belge), parent) {}
};

// An amount in words as the vouchers print it: the lira part and the kuruş part, each between
// "#" signs and followed by its unit name ("#BİNYÜZSEKSEN#TL#ELLİ#Krş", the names given: those of
// the document's year); empty for 0.
QString YaziIle(const Para& tutar, const QString& paraBirimi, const QString& kurusBirimi);

}  // namespace OdemeEmri
