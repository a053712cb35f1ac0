// A window that offers one file to drag out, as a file manager does: the host check drops a person's card from it.
// Usage: atspi-card-source FILE

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

class FileItem : public QLabel {
public:
    explicit FileItem(QString path)
        : QLabel(QFileInfo(path).fileName())
        , _path(std::move(path))
    {
        setAlignment(Qt::AlignCenter);
        setAccessibleName(text());
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { _press = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton)
            || (event->position().toPoint() - _press).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(_path)});
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QString _path;
    QPoint _press;
};

}

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    FileItem item(QString::fromLocal8Bit(argv[1]));
    item.setWindowTitle("Cards");
    item.resize(200, 60);
    item.show();
    return QApplication::exec();
}
