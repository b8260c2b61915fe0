// The window half of the voice-folder command: the folder dialog, an edit with the folder in the
// program's own form (D:\ZR\Wav\G1) over the tree of the drives' folders. A folder clicked in the
// tree goes into the edit; Enter takes the edit's folder (a host path is taken too), and one that
// does not exist is made, with the folders above it, after a question. Everything else is in
// ac_core_audio.cpp.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/msg_boxes.h"
#include "platform/file_io.h"
#include "platform/qt/qt_text.h"
#include "platform/win_path.h"
#include "ui/ac_core_audio.h"
#include "ui/form_bingo.h"

namespace {

// The host path of a typed folder: a drive path through the root, a host path as it is, any other
// text relative to the current folder. Trailing separators go.
std::string TypedFolder(const std::string& typed) {
  std::string host = !typed.empty() && typed[0] == '/' ? typed : plat::HostPath(typed);
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  return host;
}

// Makes the folder and every missing one above it; true when it is there at the end.
bool MakeFolders(const std::string& host) {
  for (std::size_t at = host.find('/', 1); at != std::string::npos; at = host.find('/', at + 1)) {
    const std::string above = host.substr(0, at);
    if (!plat::FolderExists(above)) plat::MakeFolder(above);
  }
  if (!plat::FolderExists(host)) plat::MakeFolder(host);
  return plat::FolderExists(host);
}

class TFolderWavDialog final : public QDialog {
 public:
  TFolderWavDialog(QWidget* parent, const std::string& start) : QDialog(parent) {
    setObjectName("FolderWavDialog");
    setWindowTitle("Folder glasova");
    resize(420, 360);
    edit_ = new QLineEdit(plat::ToQt(start), this);
    edit_->setObjectName("FolderEdit");
    edit_->selectAll();
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    const QString root = plat::ToQt(plat::RootFolder());
    model_->setRootPath(root);
    auto* tree = new QTreeView(this);
    tree->setObjectName("FolderTree");
    tree->setModel(model_);
    tree->setRootIndex(model_->index(root));
    for (int c = 1; c < model_->columnCount(); ++c) tree->hideColumn(c);
    tree->header()->hide();
    const QModelIndex at = model_->index(plat::ToQt(plat::HostPath(start)));
    if (at.isValid()) tree->setCurrentIndex(at);
    connect(tree, &QTreeView::clicked, this, [this](const QModelIndex& i) { Pick(i); });
    connect(tree, &QTreeView::activated, this, [this](const QModelIndex& i) { Pick(i); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(edit_);
    lay->addWidget(tree);
    lay->addWidget(buttons);
    edit_->setFocus();
  }
  const std::string& Chosen() const { return chosen_; }

  void accept() override {
    const std::string typed = plat::FromQt(edit_->text().trimmed());
    if (typed.empty()) return;
    const std::string host = TypedFolder(typed);
    const std::string shown = plat::WinForm(host);
    if (!plat::FolderExists(host)) {
      if (plat::FileExists(host)) return;  // a file is no folder: the dialog stays
      if (!MsgBox_YesNo("Folder " + shown + " ne postoji. Da li da ga napravim?")) return;
      if (!MakeFolders(host)) {
        MsgBox_ErrorDlg("Ne mogu da napravim folder: " + shown);
        return;
      }
    }
    chosen_ = shown;
    QDialog::accept();
  }

 private:
  void Pick(const QModelIndex& i) {
    edit_->setText(plat::ToQt(plat::WinForm(plat::FromQt(model_->filePath(i)))));
  }

  QLineEdit* edit_;
  QFileSystemModel* model_;
  std::string chosen_;
};

}  // namespace

void AcCore_Audio_FolderWav() {
  TFolderWavDialog d(FormBingo, VoiceFolderStart());
  const bool confirmed = d.exec() == QDialog::Accepted;
  VoiceFolderChosen(confirmed, d.Chosen());
}
